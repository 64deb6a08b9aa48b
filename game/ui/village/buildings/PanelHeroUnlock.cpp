/*
 * Shows a hero and, unless opened to look only, sells them for gold or diamonds. The number of
 * parameters decides the mode: one is a hero id and needs no building, more start with a building
 * id whose row gives the hero and the price. ShowOffer sets up the buttons, RefreshHero fills in
 * the hero and remembers the id, and Buy uses both that id and the building's row.
 */
#include "game/ui/village/buildings/PanelHeroUnlock.h"

#include "game/core/AnimationPlayer.h"
#include "game/core/AudioManager.h"
#include "game/core/ModelMessage.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/Text.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/icons/AblityItem.h"
#include "game/ui/common/icons/SkillItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void PanelHeroUnlock::OnCreate() {
    UIPanel::OnCreate();
    // The balance is read at the click, not when subscribing, so gold earned or spent in the
    // meantime counts.
    btnGoldUnlock->onClick.Subscribe(this, [this] { Buy(ModelPlayer::inst().info->gold(), Text::NotEnoughGold); });
    btnDiamondUnlock->onClick.Subscribe(this, [this] { Buy(ModelPlayer::inst().info->diamond(), Text::CannotAfford); });
}

void PanelHeroUnlock::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    AudioManager::inst().Play("hero_unlock");
    if (param.size() == 1) {
        // No building row is loaded on this path, so the offer must be view only: Buy would need
        // the row.
        ShowOffer(true);
        return RefreshHero(param.Get<int>(0));
    }
    _buildingCfg = BuildingConfig::GetItem(param.Get<int>(0));
    if (!_buildingCfg) return OnClose();
    ShowOffer(param.GetOr<bool>(2));
    RefreshHero(param.Get<int>(1) != 0 ? _buildingCfg->hero2 : _buildingCfg->hero1);
}

void PanelHeroUnlock::ShowOffer(bool viewOnly) {
    // viewOnly is tested first so that _buildingCfg, possibly empty, is not dereferenced.
    // Otherwise heroXuezuan 0 sells for gold and 1 for diamonds; another value shows neither
    // button.
    btnGoldUnlock->SetActive(!viewOnly && _buildingCfg->heroXuezuan == 0);
    btnDiamondUnlock->SetActive(!viewOnly && _buildingCfg->heroXuezuan == 1);
    if (viewOnly) return;
    ShowPrice(*textGold, _buildingCfg->herocost, ModelPlayer::inst().info->gold());
    ShowPrice(*textDiamond, _buildingCfg->herocost, ModelPlayer::inst().info->diamond());
}

void PanelHeroUnlock::RefreshHero(int heroId) {
    // Kept for Buy, which sends it along with the building's id.
    _heroId = heroId;
    const auto hero = HeroConfig::GetItem(heroId);
    if (!hero) return OnClose();
    anim->Play(hero->anim);
    textName->SetText(hero->name);
    textDesc->SetText(hero->desc);
    ablityItem->Init(hero->abilltyID);
    skill1->Init(hero->skill1ID);
    skill2->Init(hero->skill2ID);
}

void PanelHeroUnlock::Buy(int balance, int refusalText) {
    // The caller pairs the balance with its refusal text, so this one check serves both
    // currencies. A balance equal to the price passes.
    if (balance < _buildingCfg->herocost) return ShowToast(refusalText);
    AudioManager::inst().Play("gold");
    ModelPlayer::inst().C2SUnlockHero(_buildingCfg->id, _heroId);
    OnClose();
}

void PanelHeroUnlock::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(anim, btnGoldUnlock, btnDiamondUnlock, textGold, textDiamond, textName, textDesc, ablityItem, skill1,
                skill2);
}

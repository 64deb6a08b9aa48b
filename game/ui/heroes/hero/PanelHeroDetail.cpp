/*
 * Shows a hero's values at a level that the player can step through. OnOpen fills what does not
 * depend on the level, namely the figure, the texts and the starting deck; Refresh fills what
 * does, and runs again after each step. The level is this panel's own: it starts at 1 on each
 * opening and changes nothing in the player's hero.
 */
#include "game/ui/heroes/hero/PanelHeroDetail.h"

#include "game/core/AnimationPlayer.h"
#include "game/tables/AtLevel.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/HerogrowConfig.h"
#include "game/tables/Value.h"
#include "game/ui/common/Labels.h"
#include "game/ui/heroes/StartingDeck.h"
#include "game/ui/heroes/collection/PanelCollection.h"
#include "platform/base/Format.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kTopLevel = 10;

// A level for which the column has no value gives an empty text.
std::string TextAtLevel(const std::vector<int>& column, int level) {
    const auto value = AtLevel(column, level);
    return value ? ToText(*value) : "";
}

}  // namespace

void PanelHeroDetail::OnCreate() {
    UIPanel::OnCreate();
    btnAddLevel->onClick.Subscribe(this, [this] { ChangeLevel(1); });
    btnSubLevel->onClick.Subscribe(this, [this] { ChangeLevel(-1); });
    btnUnlock->onClick.Subscribe(this, [this] {
        // PanelCollection expects [tab, hero id] and reads the tab with Get<int>, so the enum is
        // turned into an int first.
        PanelManager::inst().OpenPanel<PanelCollection>({int{PanelCollection::kLockedCards}, _heroId});
    });
}

void PanelHeroDetail::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    _heroId = param.Get<int>(0);
    _level = 1;
    const auto hero = HeroConfig::GetItem(_heroId);
    // An unknown hero closes the panel before any field is filled.
    if (!hero) return OnClose();
    anim->Play(hero->anim);
    textName->SetText(hero->name);
    textDesc->SetText(hero->desc);
    Refresh();
    ShowStartingDeck(*cardList, hero->startcard);
}

void PanelHeroDetail::ChangeLevel(int by) {
    // Level 10 plus 1 stays 10 and level 1 minus 1 stays 1.
    _level = std::clamp(_level + by, 1, kTopLevel);
    Refresh();
}

void PanelHeroDetail::Refresh() {
    const auto growth = HerogrowConfig::GetItem(_heroId);
    textLevel->SetText(LevelText(_level));
    // Health is taken from the level alone, so it is shown even when the hero has no growth row
    // and the two texts below are blank.
    textHp->SetText(Value::HeroHealthAt(_level));
    textMp->SetText(growth ? TextAtLevel(growth->mp, _level) : "");
    textDeal->SetText(growth ? TextAtLevel(growth->choupai, _level) : "");
    btnSubLevel->SetUsable(_level > 1);
    btnAddLevel->SetUsable(_level < kTopLevel);
}

void PanelHeroDetail::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(cardList, anim, textName, textHp, textMp, textDeal, textLevel, textDesc, btnAddLevel, btnSubLevel,
                btnUnlock);
}

/*
 * Offers an unbuilt building for gold or for diamonds and asks the player model to unlock it.
 * OnOpen loads the config row into _cfg, and the display methods and button handlers read it from
 * there, so nothing may use it before OnOpen has found a row. ShowTerms picks the buttons that fit
 * the building, the two UnlockFor methods compare the purse with the price, and both end in
 * Unlock. When the building is reported, the info panel takes this one's place.
 */
#include "game/ui/village/buildings/PanelBuildingUnlock.h"

#include "game/core/AnimationPlayer.h"
#include "game/core/ModelMessage.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/AdvanAreaConfig.h"
#include "game/tables/BuildingConfig.h"
#include "game/tables/Text.h"
#include "game/ui/common/Labels.h"
#include "game/ui/village/buildings/BuildingEvents.h"
#include "game/ui/village/buildings/BuildingTexts.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void PanelBuildingUnlock::OnCreate() {
    BuildingPanel::OnCreate();
    btnUnlockGold->onClick.Subscribe(this, &PanelBuildingUnlock::UnlockForGold);
    // The two diamond buttons charge different columns of the row. The lambdas read _cfg at the
    // click, because the row is only loaded later, in OnOpen.
    btnAdvance->onClick.Subscribe(this, [this] { UnlockForDiamonds(_cfg->xuezuanLiji); });
    btnUnlockDiamond->onClick.Subscribe(this, [this] { UnlockForDiamonds(_cfg->opencost); });
    // The 0 picks the building's first hero and the true opens the panel to look only, without its
    // buy buttons.
    btnHeroIcon->onClick.Subscribe(this, [this] { PanelManager::inst().OpenPanel("PanelHeroUnlock", {_id, 0, true}); });
}

void PanelBuildingUnlock::OnOpen(const Params& param) {
    BuildingPanel::OnOpen(param);
    _cfg = BuildingConfig::GetItem(_id);
    if (!_cfg) return OnClose();
    ShowLevel(*_cfg, 1);
    textCapacity->SetText(Text::Get(Text::CapacityPrefix) + BuildingTexts::Capacity(*_cfg, 1));
    // A row may have no second effects, and indexing the empty list would be undefined. Entry 0
    // goes with level 1, the level shown here.
    textDesc2->SetText(_cfg->upEffect2.empty() ? "" : _cfg->upEffect2[0]);
    ShowTerms();
    ShowPortrait(*heroIcon, *textHero, _cfg->hero1);
    ShowBuilding(*buildingAnim, *_cfg);
}

void PanelBuildingUnlock::ShowTerms() {
    const bool forDiamonds = _cfg->xuezuanOpen == 1;
    // An unlockLevel of 0 means the building waits for no adventure area: there is no area to look up.
    const bool needsArea = !forDiamonds && _cfg->unlockLevel > 0;
    // Exactly one way to pay results. With xuezuanOpen 1 only the diamond button shows. With
    // xuezuanOpen 0, unlockLevel 5 and the area still locked, the gray button and the advance
    // button show; once the area is unlocked, the gold button replaces both.
    const bool tooEarly = needsArea && !ModelAdventure::inst().IsUnLock(_id);
    btnUnlockDiamond->SetActive(forDiamonds);
    btnUnlockGold->SetActive(!forDiamonds && !tooEarly);
    btnGrayUnlock->SetActive(tooEarly);
    btnAdvance->SetActive(tooEarly);

    const player::PlayerInfo& purse = *ModelPlayer::inst().info;
    ShowPrice(*textUnlockGold, _cfg->opencost, purse.gold());
    ShowPrice(*textUnlockDiamond, _cfg->opencost, purse.diamond());
    ShowPrice(*textAdvanceDiamond, _cfg->xuezuanLiji, purse.diamond());
    textGrayGold->SetText(_cfg->opencost);

    textCondition->SetText(forDiamonds ? Text::Get(Text::BuildingOpensWithDiamonds) : "");
    // Areas are looked up by the building's own id. The text was already cleared above, so a
    // missing area row leaves it empty.
    if (const auto area = needsArea ? AdvanAreaConfig::GetItem(_id) : nullptr) {
        const std::string verdict = Text::Get(tooEarly ? Text::ConditionNotMet : Text::ConditionMet);
        textCondition->SetText(Text::Get(Text::BuildingNeedsArea, area->name, verdict));
    }
}

void PanelBuildingUnlock::UnlockForGold() {
    // A balance equal to the price is enough: at a cost of 500, 499 gold is refused and 500
    // passes.
    if (ModelPlayer::inst().info->gold() < _cfg->opencost) return ShowToast(Text::NotEnoughGold);
    Unlock(BuildingEvents::Of(_id).unlockForGold);
}

// The price serves only this check and is not passed on: both diamond buttons send the same
// request and report the same event.
void PanelBuildingUnlock::UnlockForDiamonds(int price) {
    if (ModelPlayer::inst().info->diamond() < price) return ShowToast(Text::CannotAfford);
    Unlock(BuildingEvents::Of(_id).unlockForDiamonds);
}

void PanelBuildingUnlock::Unlock(const char* event) {
    ModelPlayer::inst().C2SUnlockBuilding(_id);
    VelmoraSDK::inst().Report(event);
    OnClose();
}

void PanelBuildingUnlock::OnBuildingReported(const player::BuildingInfo& info) {
    // Closes first, so that the two panels for the same building do not stack.
    OnClose();
    PanelManager::inst().OpenPanel("PanelBuildingInfo", {info.id()});
}

void PanelBuildingUnlock::Describe(Schema& schema) const {
    BuildingPanel::Describe(schema);
    BIND_FIELDS(heroIcon, textHero, textCondition, textAdvanceDiamond, textGrayGold, textUnlockGold, textUnlockDiamond,
                btnHeroIcon, btnAdvance, btnGrayUnlock, btnUnlockGold, btnUnlockDiamond, buildingAnim);
}

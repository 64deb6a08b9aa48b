#include "game/ui/village/buildings/PanelBuildingInfo.h"

#include "game/core/AnimationPlayer.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/AtLevel.h"
#include "game/tables/BuildingConfig.h"
#include "game/tables/BuildingId.h"
#include "game/ui/common/Labels.h"
#include "game/ui/village/buildings/BuildingEvents.h"
#include "game/ui/village/buildings/BuildingTexts.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

// Their secondary effects add up instead of replacing one another.
bool ListsAllExtras(int buildingId) { return buildingId == BuildingId::Bonfire || buildingId == BuildingId::Hideout; }

}  // namespace

void PanelBuildingInfo::OnCreate() {
    BuildingPanel::OnCreate();
    btnHero1->onClick.Subscribe(this, [this] { OpenHero(&BuildingConfigItem::hero1); });
    btnHero2->onClick.Subscribe(this, [this] { OpenHero(&BuildingConfigItem::hero2); });
    btnUpgrade->onClick.Subscribe(this, &PanelBuildingInfo::OnBtnUpgradeClick);
    btnUnlockHero->onClick.Subscribe(this, [this] { PanelManager::inst().OpenPanel("PanelHeroUnlock", {_id, 1}); });
}

void PanelBuildingInfo::AddListeners() {
    ModelPlayer& player = ModelPlayer::inst();
    player.onBuildingUpdate.Subscribe(this, &PanelBuildingInfo::RefreshOrClose);
    player.onHeroUpdate.Subscribe(this, [this](int) { RefreshOrClose(); });
    player.onNewHero.Subscribe(this, [](int heroId) { PanelManager::inst().OpenPanel("PanelNewHero", {heroId}); });
}

void PanelBuildingInfo::OnOpen(const Params& param) {
    const int shownBefore = _id;
    BuildingPanel::OnOpen(param);
    // Opened again for another building, the screen must not go on showing the first one's animation.
    if (_id != shownBefore) anim->Stop();
    RefreshOrClose();
}

void PanelBuildingInfo::RefreshOrClose() {
    const auto building = ModelPlayer::inst().GetBuildingInfo(_id);
    building ? Refresh(*building) : OnClose();
}

void PanelBuildingInfo::Refresh(const player::BuildingInfo& info) {
    const auto row = BuildingConfig::GetItem(info.id());
    if (!row) return OnClose();
    const int level = info.level();
    ShowLevel(*row, level);
    textLevel->SetText(LevelText(level));
    textCapacity->SetText(BuildingTexts::Capacity(*row, level));
    textDesc2->SetText(ListsAllExtras(row->id) ? BuildingTexts::AllExtras(*row, level)
                                               : BuildingTexts::LatestExtra(*row, level));
    ShowPortrait(*heroIcon1, *textHero1, row->hero1);
    ShowSecondHero(row->hero2);
    if (!anim->isPlaying()) ShowBuilding(*anim, *row);

    const bool canUpgrade = AtLevel(row->buffCost, level).has_value();
    btnUpgrade->SetActive(canUpgrade);
    topLevel->SetActive(!canUpgrade);
}

void PanelBuildingInfo::ShowSecondHero(int heroId) {
    secondHero->SetActive(heroId != 0);
    if (heroId == 0) return;  // 0: the building has no second hero to look up
    const bool owned = ModelPlayer::inst().IsHeroUnlock(heroId);
    ShowPortrait(*heroIcon2, *textHero2, heroId);
    btnHero2->SetActive(owned);
    btnUnlockHero->SetActive(!owned);
}

void PanelBuildingInfo::OpenHero(int BuildingConfigItem::*which) const {
    PanelManager::inst().OpenPanel("PanelHeroInfo", {(*BuildingConfig::GetItem(_id)).*which});
}

void PanelBuildingInfo::OnBtnUpgradeClick() {
    PanelManager::inst().OpenPanel("PanelBuildingUpgrade", {_id});
    VelmoraSDK::inst().Report(BuildingEvents::Of(_id).upgrade);
}

void PanelBuildingInfo::Describe(Schema& schema) const {
    BuildingPanel::Describe(schema);
    BIND_FIELDS(textLevel, textHero1, textHero2, heroIcon1, heroIcon2, btnHero1, btnHero2, btnUnlockHero, btnUpgrade,
                secondHero, topLevel, anim);
}

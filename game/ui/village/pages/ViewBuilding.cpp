/*
 * Keeps one building's name, level, lock and animation in step with the player's data. OnStart
 * looks up the config row, draws the current state and then listens for changes to this building
 * alone, so buildingId must be set before it runs. A click leads to the info panel or the unlock
 * panel.
 */
#include "game/ui/village/pages/ViewBuilding.h"

#include "framework/ui/PanelManager.h"
#include "game/core/UIFrameAnim.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/ModelPlayer.h"
#include "game/ui/common/Labels.h"
#include "game/ui/village/buildings/BuildingEvents.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void ViewBuilding::OnStart() {
    _anim = node().GetInChildren<UIFrameAnim>();
    _cfg = BuildingConfig::GetItem(buildingId);
    Refresh(ModelPlayer::inst().GetBuildingInfo(buildingId));
    ModelPlayer::inst().AddBuildingListener(buildingId, this,
                                            [this](const player::BuildingInfo& info) { Refresh(info); });
}

void ViewBuilding::Refresh(const Record<player::BuildingInfo>& info) {
    // Without a config row nothing is drawn, and the labels stay as they were.
    if (!_cfg) return;
    textName->SetText(_cfg->name);
    lockImg->SetActive(!info);
    textLevel->SetActive(bool(info));
    // An unbuilt building has no record, so this return has to come before the level is read.
    if (!info) return _anim->SetActive(false);
    textLevel->SetText(LevelText(info->level()) + "  ");
    _anim->Play();
}

void ViewBuilding::OnClick() {
    VelmoraSDK::inst().Report(BuildingEvents::Of(buildingId).click);
    const bool built = ModelPlayer::inst().IsBuildingUnlock(buildingId);
    PanelManager::inst().OpenPanel(built ? "PanelBuildingInfo" : "PanelBuildingUnlock", {buildingId});
}

void ViewBuilding::Describe(Schema& schema) const {
    BIND_FIELDS(textLevel, textName, lockImg);
    BIND_VALUES(buildingId);
    BIND_ACTIONS(OnClick);
}

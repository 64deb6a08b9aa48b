/*
 * Fills the list from the mission model, one row for each mission.
 */
#include "game/ui/adventure/awards/PanelMission.h"

#include "game/models/ModelMission.h"
#include "game/ui/adventure/awards/UIViewMissionItem.h"
#include "platform/template/Schema.h"

void PanelMission::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    // This panel subscribes to no model event, so the list is filled anew at each opening.
    missionList->Show<UIViewMissionItem>(ModelMission::inst().data->missions(),
                                         [](auto& item, const auto& mission) { item.Init(mission); });
}

void PanelMission::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(missionList);
}

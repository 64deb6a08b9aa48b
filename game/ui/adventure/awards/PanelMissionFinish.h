// Announces the mission that a hero has just completed, until the player closes it.
#pragma once

#include "framework/ui/UIPanel.h"
#include "protocol/mission.pb.h"

class MissionNotice;

class PanelMissionFinish : public UIPanel {
public:
    // Takes the mission::Mission and the hero's id. A second notice while one is on show takes its place.
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

protected:
    void AddListeners() override;

private:
    // A result that opens over the notice moves it out of the way.
    void OnPanelOpen(const std::string& type);
    void ShowLook();

    // Each looks and stands where it hides nothing of its screen.
    Handle<MissionNotice> onMap, inBattle, overResult;
    mission::Mission _mission;
    int _heroId = 0;
};

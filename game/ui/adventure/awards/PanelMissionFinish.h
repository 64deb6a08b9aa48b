// Announces the missions that a hero has just completed, one after the other, and then leaves.
#pragma once

#include <queue>

#include "framework/ui/UIPanel.h"
#include "protocol/mission.pb.h"

class AnimationPlayer;
class Animator;
class Label;

class PanelMissionFinish : public UIPanel {
public:
    // Takes the mission::Mission and the hero's id.
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    struct Notice {
        mission::Mission mission;
        int heroId;
    };

    void Show(const Notice& notice);
    void RestartTimeout();
    void OnNext();

    Handle<Animator> banner;
    Handle<AnimationPlayer> anim;
    Handle<Label> textHeroName, textMissionName, textDesc, textGold;
    std::queue<Notice> _notices;  // the first is the one on show
    RoutineHandle _timeout;
};

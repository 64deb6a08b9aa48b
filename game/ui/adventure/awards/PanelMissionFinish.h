// Announces the mission that a hero has just completed.
#pragma once

#include "framework/ui/UIPanel.h"

class AnimationPlayer;
class Label;

class PanelMissionFinish : public UIPanel {
public:
    // Takes the mission::Mission and the hero's id.
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<AnimationPlayer> anim;
    Handle<Label> textHeroName, textMissionName, textDesc, textGold;
};

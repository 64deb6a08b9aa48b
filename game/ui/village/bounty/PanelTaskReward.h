// The reward of the bounty that was just won, shown once.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class AnimationPlayer;

class PanelTaskReward : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<UIList> rewardList;
    Handle<AnimationPlayer> anim;
};

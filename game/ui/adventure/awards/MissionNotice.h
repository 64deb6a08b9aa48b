// One look of the notice of a finished mission: the hero who finished it, the mission and the gold it pays.
#pragma once

#include "platform/scene/Component.h"
#include "protocol/mission.pb.h"

class AnimationPlayer;
class Label;

class MissionNotice : public Component {
public:
    // Fills the notice and plays its "Appear" state.
    void Show(const mission::Mission& mission, int heroId);
    void Describe(Schema& schema) const override;

private:
    Handle<AnimationPlayer> anim;
    Handle<Label> textHeroName, textMissionName, textDesc, textGold;
};

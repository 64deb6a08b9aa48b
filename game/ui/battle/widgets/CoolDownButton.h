// What the skill and rune buttons share: an icon that gives way to a count of turns while it cools down.
#pragma once

#include "platform/scene/Node.h"

class Image;
class Label;
class UIFrameAnim;

class CoolDownButton : public Component {
public:
    bool isCold = false;

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;
    virtual void OnClick() = 0;
    // True when that has started or ended a cool-down. Setting the button up plays no animation.
    bool ShowCoolDown(int turns, bool isInit);

    Handle<Image> icon;
    bool isEnemy = false;  // on the opponent's bar, where clicks do nothing

private:
    Handle<UIFrameAnim> turnToCold, turnToNormal;
    Handle<Label> textCoolDown;
};

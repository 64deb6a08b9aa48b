// What the skill and rune buttons share: an icon that gives way to a count of turns while it cools down.
#pragma once

#include "game/rules/SkillRules.h"
#include "platform/scene/Node.h"

class Image;
class Label;
class UIFrameAnim;

class CoolDownButton : public Component {
public:
    bool isCold = false;

    // Nothing stands in the way of a click.
    bool isReady() const { return !isCold && !isEnemy && _obstacle == SkillRules::Obstacle::None; }
    // A button that is ready glows, and one that something holds back is dimmed.
    void ShowObstacle(SkillRules::Obstacle obstacle);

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
    Handle<Node> readyGlow;
    SkillRules::Obstacle _obstacle = SkillRules::Obstacle::None;
};

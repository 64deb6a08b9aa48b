// One achievement: its progress and rewards, and its claim once it is reached.
#pragma once

#include "platform/scene/Component.h"
#include "protocol/achievement.pb.h"

class Image;
class Label;

class AchieveItem : public Component {
public:
    void Init(const achievement::Achievement& data);
    void Describe(Schema& schema) const override;

private:
    void OnBtnLqClick();

    Handle<Label> title, describe, jindu, gold, diamond;
    Handle<Node> btnLq, redTip, diamondSp;
    Handle<Image> emblem;
    int _acId = 0;
    bool _claimable = false;
};

// One month card: what it gives, how long it lasts, and today's claim.
#pragma once

#include "platform/scene/Component.h"

class Button;
class Image;
class Label;

class UIViewMonthCardItem : public Component {
public:
    void Refresh();
    void Describe(Schema& schema) const override;

private:
    void OnStart() override { Refresh(); }
    void OnBtnReceiveClick();

    Handle<Label> textName, textTime, textDiamond, textDiamond2;
    Handle<Button> btnReceive;
    Handle<Node> notOwned, unlockHero;
    Handle<Image> imgHero;
    int id = 0;  // of YuekaConfig
};

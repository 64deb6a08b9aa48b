// One slot of the hero ground.
#pragma once

#include "game/ui/adventure/heroground/FighterSheet.h"

class Button;
class Label;

class UIHeroGroundItem : public FighterSheet<Component> {
public:
    // With a callback the hero can be picked, and without one retired.
    void Init(const Record<heroGround::GroundHero>& hero, int slot, std::function<void(int slot)> callback);
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void OnRetirementClick();
    void OnConfirmClick();

    Handle<Label> textTitle;
    Handle<Node> vacant;
    Handle<Button> btnRetirement, btnConfirm;

    int _index = 0;
    std::function<void(int)> _callback;
};

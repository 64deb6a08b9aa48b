// A hero in the hero screen's list: to select when owned, else the way to the building that brings them.
#pragma once

#include "game/ui/heroes/hero/HeroCallback.h"
#include "platform/scene/Component.h"

class Button;
class Image;
class Label;
class Toggle;

class UIHeroInfoItem : public Component {
public:
    Handle<Toggle> toggle;

    // `callback` runs when the hero is selected.
    void Init(int heroId, HeroCallback callback);
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void OnBtnAddClick();
    void OnBtnLockClick();

    Handle<Button> btnAdd, btnLock;
    Handle<Image> icon, lockedIcon;
    Handle<Label> textName;
    int _heroId = 0;
    HeroCallback _callback;
};

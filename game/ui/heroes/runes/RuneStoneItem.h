// One rune stone of a list, with its tip.
#pragma once

#include "game/ui/heroes/runes/RuneStones.h"
#include "platform/scene/Component.h"

class Button;
class Image;
class Label;

class RuneStoneItem : public Component {
public:
    // 0 until it shows a stone.
    int guid() const { return _info.guid(); }

    void Init(const player::RuneStoneInfo& stone, RuneStoneAction onBtnClick = {});
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void OnButtonClick();

    Handle<Image> icon;
    Handle<Node> equiped;
    Handle<Button> btnSelect;
    Handle<Label> textLevel, textName, textRarity;

    player::RuneStoneInfo _info;
    RuneStoneAction _onBtnClick;
};

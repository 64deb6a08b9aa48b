// One kind of rune box: its picture, its name and how many the player holds.
#pragma once

#include "game/tables/PackConfig.h"
#include "platform/scene/Component.h"

class Image;
class Label;

class RuneBoxItem : public Component {
public:
    void Init(const PackConfigItem& box);
    void Describe(Schema& schema) const override;

private:
    Handle<Image> icon;
    Handle<Label> textBoxName, textOwned;
    Handle<Node> ownedGlow;
};

// A rune that was won and how many of it, with its tip.
#pragma once

#include "platform/scene/Component.h"

class Image;
class Label;

class RuneItem : public Component {
public:
    void Init(int runeId, int count);
    void Describe(Schema& schema) const override;

private:
    Handle<Image> imgIcon;
    Handle<Label> textCount, textName, textRarity;
};

// An item, a currency or a pack with its count; an item has a tip.
#pragma once

#include "platform/scene/Component.h"

class Image;
class Label;
namespace item {
class ItemInfo;
}

class UIViewItem : public Component {
public:
    Handle<Image> icon;
    Handle<Label> textCount;  // the template may leave it out

    void Init(const item::ItemInfo& item, bool isAddName);
    void Describe(Schema& schema) const override;
};

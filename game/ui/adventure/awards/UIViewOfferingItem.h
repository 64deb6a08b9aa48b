// One offering on the altar.
#pragma once

#include "game/tables/XianjiConfig.h"
#include "platform/scene/Component.h"

class Image;
class Label;

class UIViewOfferingItem : public Component {
public:
    // Set by Init, which reads it without a check, so the row passed in has to exist.
    XianjiConfig::Row cfg;

    void Init(XianjiConfig::Row row, bool isUnlock);
    // Init clears the mark, so select after it.
    void Select(bool isSelected);
    void Describe(Schema& schema) const override;

private:
    Handle<Node> back, backLock, lockObj, selectObj;
    Handle<Image> icon;
    Handle<Label> textName, textEffect;
};

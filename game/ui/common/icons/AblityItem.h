// The icon of a hero's adventure ability, with its tip.
#pragma once

#include "platform/scene/Component.h"

class Image;

class AblityItem : public Component {
public:
    Handle<Image> icon;

    void Init(int id);
    void Describe(Schema& schema) const override;
};

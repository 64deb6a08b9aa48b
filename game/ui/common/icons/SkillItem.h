// The icon of a battle skill, with its tip.
#pragma once

#include "platform/scene/Component.h"

class Image;

class SkillItem : public Component {
public:
    Handle<Image> icon;

    void Init(int id);
    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;
};

// Lets a template give its node a fixed tip: `script="TextTip" tip="#1734"`.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class TextTip : public Component {
public:
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;

    std::string tip;
};

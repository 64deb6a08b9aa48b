// Gives its control a tip whose words stand in the template: `script="FixedTip" tipTitle="#12" tipText="#13"`.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class FixedTip : public Component {
public:
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;

    std::string tipTitle, tipText;
};

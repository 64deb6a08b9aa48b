// An arrow that bobs along its own up direction.
#pragma once

#include "platform/scene/Component.h"

class UIGuideArrow : public Component {
public:
    float speed = 1;        // units a second
    float duration = 0.2f;  // of one way
    bool isNegative = false;

    void Describe(Schema& schema) const override;

protected:
    void OnUpdate(float deltaTime) override;

private:
    float _time = 0;
};

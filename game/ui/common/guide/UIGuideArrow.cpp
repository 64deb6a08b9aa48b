#include "game/ui/common/guide/UIGuideArrow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/template/Schema.h"

void UIGuideArrow::OnUpdate(float deltaTime) {
    // Both ways are equally long whatever the frames take, so the arrow does not wander off.
    const float seconds = std::min(deltaTime, duration - _time);
    const float angle = node().rotation() * std::numbers::pi_v<float> / 180;
    const Vec2 up{-std::sin(angle), std::cos(angle)};
    node().SetLocalPosition(node().localPosition() + up * (seconds * (isNegative ? -speed : speed)));

    _time += deltaTime;
    if (_time < duration) return;
    _time = 0;
    isNegative = !isNegative;
}

void UIGuideArrow::Describe(Schema& schema) const { BIND_VALUES(speed, duration, isNegative); }

// The test whether something dragged has reached its drop area.
#pragma once

#include "platform/scene/Node.h"

namespace Framework::UI::RectTransformExtensions {

// Meant for a direct child with a point anchor: its position is read as relative to `a`, and scale is left out.
inline bool OverlapsChild(const Node& a, const Node& child) {
    if (!child.IsWithin(a)) return false;
    const Vec2 corner = child.anchoredPosition() - child.sizeDelta() * child.pivot() + a.size() * child.anchorMax();
    return Rect{{0, 0}, a.size()}.Overlaps({corner, corner + child.sizeDelta()});
}

}  // namespace Framework::UI::RectTransformExtensions

using Framework::UI::RectTransformExtensions::OverlapsChild;

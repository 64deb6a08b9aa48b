/*
 * Lays the active children out from left to right about the middle of the node's top edge.
 * OnUpdate starts a pass when the child count differs from that of the last one. Switching a child
 * on or off keeps the count, so the caller must then ask for a pass itself.
 */
#include "game/ui/common/layout/CustomHorizontalLayoutGroup.h"

#include "platform/template/Schema.h"

namespace {

constexpr float kMoveSeconds = 0.3f;
constexpr Vec2 kTopLeft{0, 1}, kTopCenter{0.5f, 1};

}  // namespace

void CustomHorizontalLayoutGroup::OnUpdate(float) {
    if (node().childCount() != _lastChildCount) SetLayoutHorizontal(true);
}

void CustomHorizontalLayoutGroup::SetLayoutHorizontal(bool smooth) {
    // Moves still running would go on pulling children towards the places of the last pass.
    for (const Tween& move : std::exchange(_tracker, {})) move.Kill();
    _lastChildCount = node().childCount();
    std::vector<Node*> shown = node().children();
    std::erase_if(shown, [](const Node* child) { return !child->activeSelf(); });
    if (shown.empty()) return;

    // The first child sets the cell for the whole row, even while it is inactive, so the children
    // should share one width.
    const Node& first = node().child(0);
    const float count = static_cast<float>(shown.size());
    const float cell = first.width() * first.layoutHints.scale + horizontalSpace;
    const float excess = std::max(0.f, cell * count - node().width());
    // Five cells of 100 in a width of 420 are 80 too many; spread over the 4 gaps, the step is 80.
    // The row then starts at -210, and its last cell runs from 110 to 210, the right edge. A
    // single child has no gap to divide by.
    const float step = count > 1 ? cell - excess / (count - 1) : cell;

    float x = -std::min(cell * count, node().width()) / 2;
    for (Node* child : shown) {
        Place(*child, x, smooth);
        x += step;
    }
}

void CustomHorizontalLayoutGroup::Place(Node& child, float x, bool smooth) {
    // A newcomer glides from where it is seen now, whatever its pivot and anchors were.
    const Vec2 corner = child.localPosition() + (kTopLeft - child.pivot()) * child.size() * child.scale();
    child.SetPivot(kTopLeft);
    child.SetAnchor(kTopCenter);
    if (!smooth) return child.SetAnchoredPosition({x, 0});
    child.SetLocalPosition(corner);
    _tracker.push_back(Tween::Move(child, {x, 0}, kMoveSeconds));
}

void CustomHorizontalLayoutGroup::Describe(Schema& schema) const { BIND_VALUES(horizontalSpace); }

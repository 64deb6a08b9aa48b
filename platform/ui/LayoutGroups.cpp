/*
 * Places a node's children in a line or a grid. Both kinds of Arrange pick the children that take
 * part, measure them, fit the node around the result and only then place them, because Inside()
 * depends on the node's final size. A line also resizes children that grow or stretch, and does so
 * before measuring. Coordinates run upwards, so whatever reads from top to bottom is turned round.
 */
#include "platform/ui/LayoutGroups.h"

#include "platform/template/Schema.h"

void LayoutGroup::Describe(Schema& schema) const { BIND_VALUES(spacing, padding, align); }

// On an axis where the child stretches with its parent, its position is left alone.
void LayoutGroup::PlaceAt(Node& child, Vec2 corner) {
    Vec2 position = corner + Footprint(child) * child.pivot();
    for (const Axis axis : {kHorizontal, kVertical})
        if (child.stretches(axis)) position[axis] = child.localPosition()[axis];
    child.SetLocalPosition(position);
}

void LayoutGroup::FitAround(Vec2 content) {
    for (const Axis axis : {kHorizontal, kVertical})
        if (node().FitsContent(axis)) node().Resize(axis, content[axis] + padding.total()[axis]);
}

Rect LayoutGroup::Inside() const {
    const Rect box = node().rect();
    return {box.min + Vec2(padding.left, padding.bottom), box.max - Vec2(padding.right, padding.top)};
}

void LinearLayout::Describe(Schema& schema) const {
    LayoutGroup::Describe(schema);
    BIND_VALUES(stretch);
}

// A node that fits its content has no spare room on that axis: its length comes from the children,
// so none of them is sized from it.
bool LinearLayout::Sizes(const Node& child, Axis axis) const {
    const bool asked =
        axis == _along ? child.layoutHints.grow > 0 : stretch && child.layoutHints.fits[axis] && !child.stretches(axis);
    return asked && TakesPart(child) && !node().FitsContent(axis);
}

// The gap comes before each item but the first: three items of 50 with a spacing of 10 take 170.
// Children that stretch across do not count for the breadth, as theirs follows from the node's.
Vec2 LinearLayout::Extent(const std::vector<Node*>& items) const {
    Vec2 extent{0};
    for (const Node* item : items) {
        extent[_along] += Footprint(*item)[_along] + (item == items.front() ? 0 : spacing[_along]);
        if (!item->stretches(_across)) extent[_across] = std::max(extent[_across], Footprint(*item)[_across]);
    }
    return extent;
}

void LinearLayout::SizeChildren(const std::vector<Node*>& items) const {
    const Vec2 room = Inside().size();
    float spare = room[_along] - Extent(items)[_along], shares = 0;
    for (const Node* item : items) {
        if (!Sizes(*item, _along)) continue;
        // A growing child's present length is given back, so the result does not depend on the
        // last pass. With a room of 300, a fixed child of 120 and two growing ones now 30 long,
        // the spare is 120 + 60 = 180; grow values of 1 and 2 make them 60 and 120.
        spare += Footprint(*item)[_along];
        shares += item->layoutHints.grow;
    }
    for (Node* item : items) {
        // Only children with a grow above 0 get here, so shares is not 0.
        if (Sizes(*item, _along)) item->Resize(_along, std::max(0.f, spare) * item->layoutHints.grow / shares);
        if (Sizes(*item, _across)) item->Resize(_across, room[_across]);
    }
}

void LinearLayout::Arrange() {
    if (!enabled()) return;
    std::vector<Node*> items = node().children();
    std::erase_if(items, [this](const Node* child) { return !child->activeSelf() || !TakesPart(*child); });
    if (_along == kVertical) std::reverse(items.begin(), items.end());  // y is up
    SizeChildren(items);
    const Vec2 extent = Extent(items);
    FitAround(extent);

    const Rect inside = Inside();
    Vec2 corner = inside.min + (inside.size() - extent) * align.point;
    for (Node* item : items) {
        // Along the line the items are aligned as one block, across it each on its own.
        corner[_across] = inside.min[_across] + (inside.size() - Footprint(*item))[_across] * align.point[_across];
        PlaceAt(*item, corner);
        corner[_along] += Footprint(*item)[_along] + spacing[_along];
    }
}

void Grid::Describe(Schema& schema) const {
    LayoutGroup::Describe(schema);
    BIND_VALUES(columns);
}

void Grid::Arrange() {
    if (!enabled()) return;
    std::vector<Node*> items = node().children();
    std::erase_if(items, [](const Node* child) {
        return !child->activeSelf() || child->layoutHints.floats || child->stretches(kHorizontal) ||
               child->stretches(kVertical);
    });
    Vec2 cell{1};
    for (const Node* item : items) cell = {std::max(cell.x, Footprint(*item).x), std::max(cell.y, Footprint(*item).y)};
    const Vec2 step = cell + spacing;
    const int count = static_cast<int>(items.size());
    // The last cell of a line has no gap after it, so one spacing is added to the width: 320 with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The bound of 1 on the step avoids a
    // division by zero when a negative spacing cancels the cell.
    const int perLine =
        columns > 0 ? columns
                    : static_cast<int>(std::clamp((Inside().size().x + spacing.x) / std::max(step.x, 1.f), 1.f, 1e4f));
    // With a set width the cells keep their places however few they are.
    const int across = node().FitsContent(kHorizontal) ? std::min(count, perLine) : perLine;
    // The line count is rounded up: 7 items at 3 a line need 3 lines.
    const Vec2 extent = count == 0 ? Vec2(0) : step * Vec2(across, (count + perLine - 1) / perLine) - spacing;
    FitAround(extent);

    // The bottom left corner of the top left cell. Later lines go down from it, and each child is
    // centred in its cell.
    const Vec2 firstCell = Inside().min + (Inside().size() - extent) * align.point + Vec2(0, extent.y - cell.y);
    for (int i = 0; i < count; ++i)
        PlaceAt(*items[i], firstCell + step * Vec2(i % perLine, -(i / perLine)) + (cell - Footprint(*items[i])) * 0.5f);
}

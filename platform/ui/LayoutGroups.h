// Rows, columns and grids: they place their shown children and, on an axis without a set length, shrink around them.
#pragma once

#include "platform/scene/Layout.h"
#include "platform/template/Values.h"

class LayoutGroup : public Component, public Layout {
public:
    void Describe(Schema& schema) const override;

protected:
    // The room that a child takes up.
    static Vec2 Footprint(const Node& child) { return child.size() * child.layoutHints.scale; }
    // Moves `child` so that its footprint's bottom left corner is at `corner`.
    static void PlaceAt(Node& child, Vec2 corner);

    void FitAround(Vec2 content);
    Rect Inside() const;

    Vec2 spacing{0};
    Insets padding;
    Alignment align;
};

class LinearLayout : public LayoutGroup {
public:
    void Arrange() override;
    bool Sizes(const Node& child, Axis axis) const override;
    void Describe(Schema& schema) const override;

protected:
    explicit LinearLayout(Axis along) : _along(along), _across(along == kHorizontal ? kVertical : kHorizontal) {}

private:
    bool TakesPart(const Node& child) const { return !child.layoutHints.floats && !child.stretches(_along); }
    void SizeChildren(const std::vector<Node*>& items) const;
    Vec2 Extent(const std::vector<Node*>& items) const;

    const Axis _along, _across;
    bool stretch = false;  // children without a length of their own take the whole breadth
};

// Left to right.
class Row : public LinearLayout {
public:
    Row() : LinearLayout(kHorizontal) {}
};

// Top to bottom.
class Column : public LinearLayout {
public:
    Column() : LinearLayout(kVertical) {}
};

// Cells as large as the largest child, line by line from the top left.
class Grid : public LayoutGroup {
public:
    void Arrange() override;
    void Describe(Schema& schema) const override;

private:
    int columns = 0;  // 0: as many as fit the width
};

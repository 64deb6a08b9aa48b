// A clipped window onto its first child, moved by the wheel and by dragging. A child named "thumb" shows the place.
#pragma once

#include "platform/scene/Layout.h"
#include "platform/scene/PointerHandler.h"

class ScrollView : public Component, public Layout, public PointerHandler {
public:
    Node& content() const { return node().child(0); }

    // Units from the content's start: its top, or its left.
    float offset() const { return _offset; }
    void SetOffset(float offset);
    float maxOffset() const;
    // Scrolls no further than it takes for `item`, a node within the content, to be seen.
    void Reveal(const Node& item);

    void Arrange() override { SetOffset(_offset); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnScroll(const PointerEvent& event) override;
    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

private:
    Axis axis() const { return horizontal ? kHorizontal : kVertical; }
    // How far a way in the view's own space moves the offset when the content is pulled along it.
    float Along(Vec2 way) const { return horizontal ? -way.x : way.y; }
    void PlaceThumb() const;

    bool horizontal = false;
    float _offset = 0, _grip = 0, _lastOffset = 0, _speed = 0;
    bool _dragging = false;
};

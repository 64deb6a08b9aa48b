/*
 * Scrolls its first child along one axis. The wheel, dragging, gliding and Reveal all move it
 * through SetOffset, which clamps the offset, shifts the content and updates the thumb. OnUpdate
 * measures the speed during a drag and uses it up afterwards.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/template/Schema.h"

namespace {

constexpr float kWheelStep = 70;
constexpr float kSpeedKeptPerSecond = 0.02f;
constexpr float kRestingSpeed = 20;
constexpr float kShortestThumb = 0.1f;

}  // namespace

void ScrollView::OnCreate() {
    node().SetClips(true);
    Node& list = content();
    // The content is pinned to the view's top or left edge, so an anchored position of 0 shows its
    // start. Across the scroll axis it spans the view, and its size delta is cleared to match the
    // breadth exactly.
    list.SetAnchors(horizontal ? Vec2(0, 0) : Vec2(0, 1), horizontal ? Vec2(0, 1) : Vec2(1, 1));
    list.SetPivot(horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
    list.SetSizeDelta(list.sizeDelta() * (horizontal ? Vec2(1, 0) : Vec2(0, 1)));
}

float ScrollView::maxOffset() const {
    return node().childCount() == 0 ? 0 : std::max(0.f, content().size()[axis()] - node().size()[axis()]);
}

void ScrollView::SetOffset(float offset) {
    if (node().childCount() == 0) return;
    _offset = std::clamp(offset, 0.f, maxOffset());
    content().SetAnchoredPosition(horizontal ? Vec2(-_offset, 0) : Vec2(0, _offset));
    PlaceThumb();
}

void ScrollView::Reveal(const Node& item) {
    // The positions compared below must come from an up-to-date layout.
    node().RebuildLayout();
    const Rect place = (node().toScreen().Inverse() * item.toScreen())(item.rect());
    const Rect view = node().rect();
    Vec2 way{0};
    // An item reaching 40 below a vertical view gives a way of 40 upwards, which raises the offset
    // by 40. An item already in view gives 0.
    for (const Axis side : {kHorizontal, kVertical})
        way[side] = std::max(0.f, view.min[side] - place.min[side]) - std::max(0.f, place.max[side] - view.max[side]);
    _speed = 0;
    SetOffset(_offset + Along(way));
}

void ScrollView::PlaceThumb() const {
    Node* thumb = node().Find("thumb");
    if (!thumb) return;
    thumb->SetAlpha(maxOffset() > 1 ? 1 : 0);
    const float length = std::max(kShortestThumb, Share(node().size()[axis()], content().size()[axis()]));
    // Anchors count from the bottom, so a vertical thumb starts at what is still left to scroll.
    const float start = (1 - length) * Share(horizontal ? _offset : maxOffset() - _offset, maxOffset());
    Vec2 min = thumb->anchorMin(), max = thumb->anchorMax();
    min[axis()] = start;
    max[axis()] = start + length;
    thumb->SetAnchors(min, max);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (maxOffset() <= 0) return event.Pass();
    _dragging = true;
    // Taken from the point of the press, so the movement before the drag began counts too. Pressed
    // at y 50 with an offset of 100, the grip is 50, and the pointer at 80 asks for 130.
    _grip = _offset - Along(node().ScreenToLocal(event.pressPosition));
}

void ScrollView::OnDrag(const PointerEvent& event) { SetOffset(_grip + Along(node().ScreenToLocal(event.position))); }

void ScrollView::OnScroll(const PointerEvent& event) {
    if (maxOffset() <= 0) return event.Pass();
    _speed = 0;
    SetOffset(_offset + (event.scroll.x - event.scroll.y) * kWheelStep);
}

// A list that is let go in motion glides on.
void ScrollView::OnUpdate(float deltaTime) {
    if (_dragging && deltaTime > 0) {
        // Averaging with the last speed evens out jerks; a list held still halves it each update
        // and so does not glide on.
        _speed = Lerp(_speed, (_offset - _lastOffset) / deltaTime, 0.5f);
    } else if (std::abs(_speed) > kRestingSpeed) {
        SetOffset(_offset + _speed * deltaTime);
        // The power makes the slowing independent of the frame rate: 1000 units a second fall to
        // 20 after one second.
        _speed *= std::pow(kSpeedKeptPerSecond, deltaTime);
    }
    _lastOffset = _offset;
}

void ScrollView::Describe(Schema& schema) const { BIND_VALUES(horizontal); }

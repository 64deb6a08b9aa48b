// A node's rectangle, its transform and its part in the layout.
#include <cmath>
#include <numbers>

#include "platform/base/Log.h"
#include "platform/scene/Layout.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace {

// Parent and child settle each other's size in turns; a template that never settles is left as it is.
constexpr int kMostLayoutPasses = 6;
// Lengths that differ by less are the same: rounding must not start another layout pass.
constexpr float kSameLength = 0.01f;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

}  // namespace

// The anchored position and size delta are kept, so the rectangle may shift and change its length.
// OnMoved follows because RefreshSize reports only a changed size: moving a point anchor changes
// the place alone.
void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (_anchorMin == min && _anchorMax == max) return;
    _anchorMin = min;
    _anchorMax = max;
    RefreshSize();
    OnMoved();
}

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot) OnMoved();
}

void Node::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Node::SetWidth(float width) {
    layoutHints.fits[kHorizontal] = false;
    Resize(kHorizontal, width);
}

void Node::SetHeight(float height) {
    layoutHints.fits[kVertical] = false;
    Resize(kVertical, height);
}

// Turns a wanted length into the size delta that yields it. With a parent 400 wide and anchors at
// 0.25 and 0.75 the span is 200, so a length of 260 stores a delta of 60.
void Node::Resize(Axis axis, float length) {
    if (std::abs(length - _size[axis]) < kSameLength) return;
    Vec2 delta = _sizeDelta;
    delta[axis] = length - (_parent ? _parent->_size[axis] * (_anchorMax[axis] - _anchorMin[axis]) : 0);
    SetSizeDelta(delta);
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    RefreshSize();
}

void Node::RefreshSize() {
    const Vec2 size = _parent ? _parent->_size * (_anchorMax - _anchorMin) + _sizeDelta : _sizeDelta;
    if (std::exchange(_size, size) == size) return;
    // Comes before the children: one with point anchors keeps its size and stops at once, yet its
    // place depends on this size, so its cached transform must go too.
    OnMoved();
    MarkLayoutDirty();
    if (_parent) _parent->MarkLayoutDirty();
    for (const auto& child : _children) child->RefreshSize();
}

// With a parent 400 wide and pivoted at 0.5, anchors 0 and 1 and an own pivot of 0 give (0 - 0.5)
// * 400 = -200, the parent's left edge.
Vec2 Node::AnchorPoint() const {
    if (!_parent) return {0, 0};
    return (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot) * _parent->_size;
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(_anchoredPosition, position) != position) OnMoved();
}

void Node::SetWorldPosition(Vec2 position) {
    if (_parent) SetLocalPosition(_parent->WorldToLocal(position));
}

void Node::SetScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) OnMoved();
}

void Node::SetRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) OnMoved();
}

void Node::SetRotationY(float degrees) {
    if (std::exchange(_rotationY, degrees) != degrees) OnMoved();
}

void Node::SetSwell(float units) {
    if (std::exchange(_swell, units) != units) OnMoved();
}

void Node::OnMoved() {
    ForgetTransform();
    Redraw();
}

void Node::ForgetTransform() {
    // toScreen fills the parent's transform before its own, so nothing below an unknown transform
    // is known and the walk can stop.
    if (!std::exchange(_transformKnown, false)) return;
    for (const auto& child : _children) child->ForgetTransform();
}

const Transform& Node::toScreen() const {
    if (_transformKnown) return _toScreen;
    Transform local{{_scale.x, 0}, {0, _scale.y}, localPosition()};
    if (_rotationY != 0) local.x.x *= std::cos(Radians(_rotationY));
    if (_rotation != 0) {
        const Vec2 right{std::cos(Radians(_rotation)), std::sin(Radians(_rotation))};
        local.x = right * local.x.x;
        local.y = Vec2(-right.y, right.x) * local.y.y;
    }
    if (_swell != 0) {
        // A 200 by 50 node swollen by 10 gets 1 + 10 / 200 = 1.05, so its longer side becomes 210.
        // The third term limits the change to an eighth and keeps the divisor above zero for an
        // empty node.
        const float factor = 1 + _swell / std::max({_size.x, _size.y, std::abs(_swell) * 8});
        local = local * Transform{{factor, 0}, {0, factor}, rect().center() * (1 - factor)};
    }
    _toScreen = _parent ? _parent->toScreen() * local : local;
    _transformKnown = true;
    return _toScreen;
}

Vec2 Node::LocalToWorld(Vec2 point) const { return Scene::inst().ScreenToWorld(LocalToScreen(point)); }

Vec2 Node::WorldToLocal(Vec2 point) const { return ScreenToLocal(Scene::inst().WorldToScreen(point)); }

bool Node::FitsContent(Axis axis) const {
    if (!layoutHints.fits[axis] || stretches(axis)) return false;
    return !_parent || !_parent->_layout || !_parent->_layout->Sizes(*this, axis);
}

void Node::MarkLayoutDirty() {
    if (!_layout) return;
    _layoutDirty = true;
    // Leaves a trail from the root, by which UpdateLayout finds this node without visiting clean
    // branches.
    for (Node* above = _parent; above; above = above->_parent) above->_layoutDirtyBelow = true;
}

void Node::RebuildLayout() {
    MarkLayoutDirty();
    UpdateLayout();
}

// Children settle first, since arranging this node may depend on their sizes. Each flag is cleared
// before its work, so whatever that work marks again is done in the next pass.
void Node::UpdateLayout() {
    for (int pass = 0; pass < kMostLayoutPasses && (_layoutDirty || _layoutDirtyBelow); ++pass) {
        if (std::exchange(_layoutDirtyBelow, false))
            for (const auto& child : _children)
                if (child->_active) child->UpdateLayout();
        if (std::exchange(_layoutDirty, false)) Guarded("layout", [this] { _layout->Arrange(); });
    }
}

/*
 * Turns pointer movement, presses and scrolling into events for the handlers on nodes. A hit test
 * walks the layers and their trees from front to back, and most events then climb from the node
 * found until a handler takes them. A press remembers what it hit and who took it; later moves may
 * turn it into a drag, and the release uses up what was remembered. These nodes are kept as
 * handles, because a handler may destroy them between two events.
 */
#include "platform/scene/Pointer.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"

namespace {

constexpr float kDragThreshold = 8;  // canvas units

// Finds the lowest node that holds both. Pressing a button's label and releasing on its icon thus
// clicks the button; with no `b` there is no click.
Node* CommonParent(Node* a, const Node* b) {
    while (a && b && !b->IsWithin(*a)) a = a->parent();
    return b ? a : nullptr;
}

}  // namespace

Pointer& Pointer::inst() {
    static auto* pointer = new Pointer;
    return *pointer;
}

void Pointer::Collect(Node& node, Vec2 position, size_t most, std::vector<Node*>& hits) {
    if (!node._active || !node._blocksRaycasts) return;
    const auto covers = [&] {
        // A node scaled to nothing has no inverse transform to bring the point into its space, so
        // it covers nothing.
        return node.toScreen().determinant() != 0 && node.rect().Contains(node.ScreenToLocal(position));
    };
    if (node._clips && !covers()) return;

    bool hittable = node._solid;
    for (size_t i = 0; node._handlesPointer && i < node._components.size(); ++i) {
        const auto* handler = dynamic_cast<const PointerHandler*>(node._components[i].get());
        if (!handler || !node._components[i]->enabled()) continue;
        // Returns before the children are visited, so a refusal hides the whole branch from the
        // pointer.
        if (!handler->AcceptsPointer(position)) return;
        hittable = true;
    }
    // Runs against the drawing order, as the last child is in front. A canvas with its own sorting
    // is skipped because SortedLayers lists it as a layer of its own.
    for (auto child = node._children.rbegin(); child != node._children.rend() && hits.size() < most; ++child)
        if (!(*child)->_canvas || !(*child)->_canvas->overrideSorting()) Collect(**child, position, most, hits);
    if (hittable && hits.size() < most && covers()) hits.push_back(&node);
}

std::vector<Node*> Pointer::Cast(Vec2 position, size_t most) {
    std::vector<Node*> hits;
    const std::vector<Node*> layers = Scene::inst().SortedLayers();
    for (auto layer = layers.rbegin(); layer != layers.rend() && hits.size() < most; ++layer)
        Collect(**layer, position, most, hits);
    return hits;
}

Node* Pointer::Hit(Vec2 position) {
    const std::vector<Node*> hits = Cast(position, 1);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Node*> Pointer::HitAll(Vec2 position) { return Cast(position, SIZE_MAX); }

bool Pointer::Send(Node& node, PointerEvent::Kind kind, const PointerEvent& event) {
    using P = PointerHandler;
    // Indexed by PointerEvent::Kind, so the order must be that of the enum.
    static constexpr void (P::*kHooks[])(const PointerEvent&) = {
        &P::OnPointerDown, &P::OnPointerUp, &P::OnPointerClick, &P::OnPointerEnter, &P::OnPointerExit,
        &P::OnBeginDrag,   &P::OnDrag,      &P::OnEndDrag,      &P::OnScroll};
    // Named first: with the sanitizers, GCC 12 miscompiles a call through an indexed pointer to a member.
    const auto hook = kHooks[kind];
    // A handler that was hidden meanwhile still hears the end of what it saw begin.
    const bool isEnd = kind == PointerEvent::Up || kind == PointerEvent::Exit || kind == PointerEvent::EndDrag;

    bool taken = false;
    // Read once, so a handler that hides the node does not keep the event from the handlers after
    // it.
    const bool shown = node.activeInHierarchy();
    // Last added first: a click's sound is played before the button's action can close the screen.
    for (size_t i = node._components.size(); node._handlesPointer && node.alive() && i-- > 0;) {
        auto* handler = dynamic_cast<PointerHandler*>(node._components[i].get());
        if (!handler || !(isEnd || (shown && node._components[i]->enabled()))) continue;
        // Each handler gets its own copy: one that passes does not undo that another took the
        // event.
        PointerEvent copy = event;
        copy.passed = false;
        Guarded("pointer handler", [&] { (handler->*hook)(copy); });
        taken |= !copy.passed;
    }
    return taken;
}

Node* Pointer::Bubble(Node* from, PointerEvent::Kind kind, const PointerEvent& event) {
    while (from && !Send(*from, kind, event)) from = from->parent();
    return from;
}

PointerEvent Pointer::MakeEvent() const {
    return {.position = _position, .pressPosition = _pressPosition, .hit = Hit(_position)};
}

void Pointer::Move(Vec2 position) {
    _position = position;
    _inWindow = true;
    RefreshHover();
    if (!_held) return;
    // Pixels become canvas units: at 1.5 pixels per unit a drag begins after 12 pixels.
    const Vec2 way = (position - _pressPosition) / Scene::inst().pixelsPerUnit();
    if (_mayDrag && std::hypot(way.x, way.y) >= kDragThreshold) BeginDrag(MakeEvent());
    if (_dragged) Send(*_dragged, PointerEvent::Drag, MakeEvent());
}

// Tried once per press. If nobody takes the drag, or the holder of the press does, the press stays
// and can still end in a click.
void Pointer::BeginDrag(const PointerEvent& event) {
    _mayDrag = false;
    const Handle<Node> holder = _downTarget ? _downTarget : _pressed;
    _dragged = Bubble(_pressed.get(), PointerEvent::BeginDrag, event);
    if (!_dragged || _dragged == holder || _dragged == _pressed) return;
    // A list has taken the press over from one of its items, which is let go without a click.
    if (_downTarget) Send(*_downTarget, PointerEvent::Up, event);
    _pressed = _downTarget = nullptr;
}

void Pointer::Press(Vec2 position) {
    // A second press without a release ends the first one, so that its handlers still hear Up.
    if (_held) Release(_position);
    _held = _mayDrag = true;
    ++_pressCount;
    _pressPosition = position;
    // With _held already set, this gives a finger its Enter before Down. The distance is zero, so
    // no drag can begin.
    Move(position);
    const PointerEvent event = MakeEvent();
    _pressed = event.hit;
    // Comes before Down, so that a focus taken by a Down handler is not dropped again.
    Scene::inst().BlurUnlessWithin(event.hit.get());
    _downTarget = Bubble(event.hit.get(), PointerEvent::Down, event);
}

void Pointer::Release(Vec2 position) {
    if (!_held) return;
    // Still held here, so the last stretch of the way can begin or continue a drag.
    if (position != _position) Move(position);
    _held = false;
    const PointerEvent event = MakeEvent();
    const Handle<Node> pressed = std::exchange(_pressed, nullptr);
    const Handle<Node> downTarget = std::exchange(_downTarget, nullptr);
    const Handle<Node> dragged = std::exchange(_dragged, nullptr);
    // Decided first: the release may move or cover what was pressed.
    const Handle<Node> clicked = CommonParent(pressed.get(), event.hit.get());

    if (downTarget)
        Send(*downTarget, PointerEvent::Up, event);
    else
        Bubble(pressed.get(), PointerEvent::Up, event);
    Bubble(clicked.get(), PointerEvent::Click, event);
    if (dragged) Send(*dragged, PointerEvent::EndDrag, event);
    // With _held now false a finger hovers over nothing, and what it touched gets Exit.
    RefreshHover();
}

void Pointer::Scroll(Vec2 notches) {
    PointerEvent event = MakeEvent();
    event.scroll = notches;
    Bubble(event.hit.get(), PointerEvent::Scroll, event);
}

void Pointer::Leave() {
    _inWindow = false;
    RefreshHover();
}

void Pointer::RefreshHover() {
    const bool hovers = _inWindow && (_held || !_isFinger);
    if (!hovers && _hovered.empty()) return;
    const PointerEvent event = MakeEvent();
    std::vector<Handle<Node>> now;
    for (Node* node = hovers ? event.hit.get() : nullptr; node; node = node->parent()) now.emplace_back(node);
    // Stored before any event is sent, so a nested call compares with the new list. Moving between
    // two buttons of one panel sends the panel nothing, as it is in both lists.
    const std::vector<Handle<Node>> before = std::exchange(_hovered, now);

    const auto lacks = [](const auto& nodes, const auto& node) {
        return std::find(nodes.begin(), nodes.end(), node) == nodes.end();
    };
    for (const auto& node : before)
        if (node && lacks(now, node)) Send(*node, PointerEvent::Exit, event);
    for (const auto& node : now)
        if (node && lacks(before, node)) Send(*node, PointerEvent::Enter, event);
}

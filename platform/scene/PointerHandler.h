// Implemented, beside Component, by whatever answers to the mouse or a finger. Its node's rectangle can then be hit.
#pragma once

#include "platform/base/Math.h"
#include "platform/base/Object.h"

class Node;

struct PointerEvent {
    enum Kind { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag, Scroll };

    Vec2 position{0};       // on the screen
    Vec2 pressPosition{0};  // where the current press began
    Vec2 scroll{0};         // wheel notches, up and right positive
    Handle<Node> hit;       // the front node under the pointer

    // Leaves the event to the nodes above, as if the handler did not exist: a card that cannot be dragged lets its
    // list scroll.
    void Pass() const { passed = true; }
    mutable bool passed = false;
};

// An event goes to the node that is hit and bubbles up to the first node that handles it. Enter and exit go to every
// node on the way. Ending a drag raises up, click, then end of drag.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) { event.Pass(); }
    virtual void OnPointerUp(const PointerEvent& event) { event.Pass(); }
    virtual void OnPointerClick(const PointerEvent& event) { event.Pass(); }
    virtual void OnPointerEnter(const PointerEvent& event) { event.Pass(); }
    virtual void OnPointerExit(const PointerEvent& event) { event.Pass(); }
    // Whoever handles the beginning of a drag gets the rest of it.
    virtual void OnBeginDrag(const PointerEvent& event) { event.Pass(); }
    virtual void OnDrag(const PointerEvent& event) { event.Pass(); }
    virtual void OnEndDrag(const PointerEvent& event) { event.Pass(); }
    virtual void OnScroll(const PointerEvent& event) { event.Pass(); }

    // False lets the pointer pass through the node and all below it.
    virtual bool AcceptsPointer(Vec2 /*position*/) const { return true; }

protected:
    ~PointerHandler() = default;
};

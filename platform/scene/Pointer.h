// The mouse or the finger: finds what it is over and raises the events of PointerHandler.
#pragma once

#include <vector>

#include "platform/scene/PointerHandler.h"

class Pointer {
public:
    static Pointer& inst();

    // A finger hovers over nothing, and counts as a touch while it is down.
    void SetIsFinger(bool isFinger) { _isFinger = isFinger; }
    int touchCount() const { return _isFinger && _held ? 1 : 0; }
    bool held() const { return _held; }
    // Grows with every press, also one that is over before the next frame.
    unsigned pressCount() const { return _pressCount; }
    Vec2 position() const { return _position; }

    // The front node that the pointer would hit at that point of the screen, and all of them, front to back.
    static Node* Hit(Vec2 position);
    static std::vector<Node*> HitAll(Vec2 position);
    // Gives an event to the handlers of one node; true when one took it.
    static bool Send(Node& node, PointerEvent::Kind kind, const PointerEvent& event);
    // Sends it to `from` and up its parents until a node takes it, and returns that node.
    static Node* Bubble(Node* from, PointerEvent::Kind kind, const PointerEvent& event);

    // ---- Fed by the scene.
    void Move(Vec2 position);
    void Press(Vec2 position);
    void Release(Vec2 position);
    void Scroll(Vec2 notches);
    void Leave();
    // Raises enter and exit for what has moved under a resting pointer.
    void RefreshHover();

private:
    static void Collect(Node& node, Vec2 position, size_t most, std::vector<Node*>& hits);
    static std::vector<Node*> Cast(Vec2 position, size_t most);
    PointerEvent MakeEvent() const;
    void BeginDrag(const PointerEvent& event);

    bool _isFinger = false, _held = false, _inWindow = false, _mayDrag = false;
    unsigned _pressCount = 0;
    Vec2 _position{0}, _pressPosition{0};
    Handle<Node> _pressed;     // what the press hit; empty once a scroll has taken the click away
    Handle<Node> _downTarget;  // who took the press
    Handle<Node> _dragged;
    std::vector<Handle<Node>> _hovered;  // the front node and its parents
};

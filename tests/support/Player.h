// Acts on the scene as a player does: it clicks and drags at a control's place on screen, so a covered or
// unreachable control fails. Whatever cannot be done throws, which ends the test with that message.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Node.h"
#include "platform/window/InputEvent.h"

class Player {
public:
    static constexpr float kFrame = 1.f / 30;

    // A node, or the path to one: names joined by "/", each at any depth below the one before. Shown nodes are found
    // before hidden ones. "name[2]" is the third shown node of that name, and "[2]" the third shown child.
    class Target {
    public:
        Target(const char* path) : _path(path) {}
        Target(std::string path) : _path(std::move(path)) {}
        Target(Node& node) : _path(node.path()), _node(node) {}
        Target(Component& component) : Target(component.node()) {}

        Node* Find() const;
        Node& operator*() const;
        const std::string& path() const { return _path; }

    private:
        std::string _path;
        std::optional<Handle<Node>> _node;
    };

    virtual ~Player() = default;

    // ---- Time.
    virtual void Step(float seconds = kFrame);
    void Wait(float seconds);
    // Steps until `done`, for at most `limit` seconds of game time.
    void WaitUntil(const std::function<bool()>& done, const std::string& what = "the condition", float limit = 30);
    void WaitFor(const Target& target) {
        WaitUntil([&] { return IsShown(target); }, target.path() + " to show");
    }
    void WaitUntilGone(const Target& target) {
        WaitUntil([&] { return !IsShown(target); }, target.path() + " to go");
    }

    // ---- Looking.
    static Node& NodeAt(const Target& target) { return *target; }
    template <class T>
    static T& Get(const Target& target) {
        return *Handle<T>(NodeAt(target).GetInChildren<T>());
    }
    static bool IsShown(const Target& target);
    // Whether the pointer can reach it.
    static bool CanReach(const Target& target) { return ReachablePoint(target.Find()).has_value(); }
    // The first shown label's text, or an input field's.
    static std::string TextOf(const Target& target);
    // Those of all shown labels, in order.
    static std::vector<std::string> TextsOf(const Target& target);
    static int ShownChildren(const Target& target);
    static Vec2 CenterOf(const Target& target) { return NodeAt(target).screenRect().center(); }
    // The shown tree with its texts, for finding out why a test fails.
    static std::string Dump(const Node& root);
    // Every shown node that answers to the pointer and that the pointer can reach, in the order of the tree, with
    // a point at which it is hit.
    struct Reachable {
        Handle<Node> node;
        Vec2 point;
    };
    static std::vector<Reachable> ReachableHandlers();

    // ---- Acting. Each waits a few seconds for its target to come within reach, scrolling to it if need be.
    void Click(const Target& target) { ClickAt(Reach(target)); }
    void Hover(const Target& target) { MoveTo(Reach(target)); }
    void Press(const Target& target) { PressAt(Reach(target)); }
    void Drag(const Target& from, const Target& to) { Drag(from, CenterOf(to)); }
    void Drag(const Target& from, Vec2 to) { DragAt(Reach(from), to); }
    // Replaces what the input field holds.
    void Type(const Target& field, const std::string& text);
    void Wheel(const Target& target, float notchesUp);
    void PressKey(Key key);

    // ---- Acting at a point of the screen, whatever is there.
    void MoveTo(Vec2 point);
    void PressAt(Vec2 point);
    void Release();
    void ClickAt(Vec2 point);
    void DragAt(Vec2 from, Vec2 to);

private:
    static std::optional<Vec2> ReachablePoint(const Node* node);
    Vec2 Reach(const Target& target);
    void Act(const InputEvent& event);
};

// The tree of nodes and the order of a frame. A frame is HandleInput for each input, Step, then Paint.
#pragma once

#include <vector>

#include "platform/scene/Node.h"
#include "platform/window/InputEvent.h"

class DrawList;
class KeyboardHandler;
class ScenePainter;

class Scene {
public:
    // Screens are laid out for this many canvas units; a window of another shape shows more on one axis.
    static constexpr Vec2 kReferenceSize{1280, 720};
    static constexpr float kUnitsPerWorldUnit = 72;

    static Scene& inst();

    // As large as the window, with its origin in the middle.
    Node& root() const { return *_root; }
    // Destroys every node, and ends every routine and tween. Not for use inside a frame.
    void Clear();

    Vec2 screenSize() const { return _screenSize; }
    void SetScreenSize(Vec2 pixels);
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    Vec2 ScreenToWorld(Vec2 point) const {
        return (point - _screenSize * 0.5f) / (_pixelsPerUnit * kUnitsPerWorldUnit);
    }
    Vec2 WorldToScreen(Vec2 point) const { return point * (_pixelsPerUnit * kUnitsPerWorldUnit) + _screenSize * 0.5f; }

    void HandleInput(const InputEvent& event);
    // Updates, routines, tweens, then the layout of what has changed; frees what was destroyed.
    void Step(float seconds);
    // Brings the draw list up to date. False when the frame looks as the last one did and need not be drawn.
    bool Paint();
    const DrawList& drawList() const;

    // Gives the keyboard to a component that is a KeyboardHandler; null takes it away.
    void Focus(Component* component);
    Component* focus() const { return _focus.get(); }

private:
    friend class Canvas;
    friend class Component;
    friend class Node;
    friend class Pointer;

    Scene();

    void List(Component& component);
    void Unlist(Component& component);
    void StartComponents();
    void UpdateComponents(float seconds);
    void DropIdleComponents();

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // The roots of what is drawn in one go, back to front.
    std::vector<Node*> SortedLayers() const;

    void NoteChange() { _changed = true; }
    void RedrawAll() { _changed = _restructured = true; }
    void BlurUnlessWithin(const Node* pressed);
    KeyboardHandler* keyboard() const;

    std::unique_ptr<Node> _root;
    std::unique_ptr<ScenePainter> _painter;
    Vec2 _screenSize{0};
    float _pixelsPerUnit = 1;
    std::vector<Component*> _framed;  // those that are to start or update; null where one was freed
    std::vector<Canvas*> _canvases;
    Handle<Component> _focus;
    bool _startsPending = false;
    bool _changed = false;      // since the pointer last looked
    bool _restructured = true;  // since the last Paint
};

// One object of the scene: a named rectangle with components and children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

class Canvas;
class Graphic;
class Layout;
class Material;
class PointerHandler;
struct Blueprint;

enum Axis { kHorizontal = 0, kVertical = 1 };

// What a node keeps when it is given another parent.
enum class Keep { LocalPlacement, WorldPlacement };

class Node final : public Object {
public:
    // A new last child of `parent`, or of the scene's root. Screens are made from templates instead.
    static Node& Create(std::string name, Node* parent = nullptr);
    // Takes effect at once: hooks run, it leaves the tree, its handles read empty. The memory lasts out the frame.
    void Destroy();
    void DestroyChildren();

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down, for messages.
    std::string path() const;
    // A named layer that code can test for; it has no effect of its own.
    const std::string& layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }

    bool activeSelf() const { return _active; }
    bool activeInHierarchy() const { return _shown; }
    void SetActive(bool active);

    // ---- The tree. Later siblings are drawn above earlier ones.

    Node* parent() const { return _parent; }
    void SetParent(Node& parent, Keep keep = Keep::LocalPlacement);
    int childCount() const { return static_cast<int>(_children.size()); }
    // Throws on a bad index.
    Node& child(int index) const { return *_children.at(static_cast<size_t>(index)); }
    // A snapshot, safe to walk while the tree changes in this frame.
    std::vector<Node*> children() const;
    // A child by name, or a descendant by a path such as "Root/icon"; null when there is none.
    Node* Find(std::string_view path) const;
    // The first node of that name at any depth below.
    Node* FindDeep(std::string_view name) const;
    // True for `root` itself and all below it.
    bool IsWithin(const Node& root) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);  // clamped
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    // ---- Components. Searches include this node and hidden ones; they give null when there is none.

    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    template <class T>
    T* Get() const {
        return static_cast<T*>(Search(&As<T>));
    }
    template <class T>
    T& GetOrAdd() {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }
    template <class T>
    T* GetInParents() const {
        return static_cast<T*>(SearchUp(&As<T>));
    }
    template <class T>
    T* GetInChildren() const {
        return static_cast<T*>(SearchDown(&As<T>));
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        Visit([&](const Node& node) {
            if (T* component = node.Get<T>()) found.push_back(component);
        });
        return found;
    }
    // This node and all below it, parents first. `visitor` must not change the tree.
    void Visit(const std::function<void(const Node&)>& visitor) const;

    // ---- The rectangle, in canvas units, y up. Anchors and pivot are shares of the parent's and of its own size.

    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    Vec2 pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 size() const { return _size; }
    float width() const { return _size.x; }
    float height() const { return _size.y; }
    // Setting a length ends the fitting of that axis to the content.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    // The size less the span between the anchors.
    Vec2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    // In its own space, whose origin is the pivot.
    Rect rect() const { return {-_pivot * _size, (Vec2(1) - _pivot) * _size}; }

    // The pivot's place: from the anchors; from the parent's pivot; in world units from the screen's centre.
    Vec2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 localPosition() const { return AnchorPoint() + _anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    Vec2 worldPosition() const { return LocalToWorld({0, 0}); }
    void SetWorldPosition(Vec2 position);

    Vec2 scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    // Degrees, counter-clockwise.
    float rotation() const { return _rotation; }
    void SetRotation(float degrees);
    // Degrees about the vertical axis: at 90 the node is seen edge-on.
    float rotationY() const { return _rotationY; }
    void SetRotationY(float degrees);

    // Draws the node this many units larger (or smaller) about its middle, as controls answer to hover and press.
    void SetSwell(float units);

    // Screen points are pixels from the window's bottom left corner.
    const Transform& toScreen() const;
    Vec2 LocalToScreen(Vec2 point) const { return toScreen()(point); }
    Vec2 ScreenToLocal(Vec2 point) const { return toScreen().Inverse()(point); }
    Vec2 LocalToWorld(Vec2 point) const;
    Vec2 WorldToLocal(Vec2 point) const;
    Rect screenRect() const { return toScreen()(rect()); }

    // ---- The node as a group: these hold for it and all below it.

    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    // Off: the pointer passes through the whole group.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    // Draws the whole group without colour, as something that cannot be used.
    bool grey() const { return _grey; }
    void SetGrey(bool grey);
    // What lies outside the rectangle is neither drawn nor hit.
    void SetClips(bool clips);

    // The pointer hits a node that has a PointerHandler, or is solid; it passes through the others.
    void SetSolid(bool solid) { _solid = solid; }

    // ---- Layout.

    // How a node takes part in the row, column or grid above it.
    struct LayoutHints {
        bool fits[2] = {true, true};  // per axis: the length follows the content
        bool floats = false;          // left where it is
        float grow = 0;               // its share of the room that is left over
        float scale = 1;              // it takes up its size times this
    };
    LayoutHints layoutHints;

    bool stretches(Axis axis) const { return _anchorMin[axis] != _anchorMax[axis]; }
    // Whether the length on that axis is the content's to decide.
    bool FitsContent(Axis axis) const;
    // Sets a length on behalf of a layout.
    void Resize(Axis axis, float length);
    void MarkLayoutDirty();
    // Lays out now what would be laid out at the end of the frame, also while hidden.
    void RebuildLayout();

    // Asks for the node and all below it to be drawn anew.
    void Redraw();

private:
    friend class Canvas;
    friend class Instantiation;
    friend class Pointer;
    friend class Scene;
    friend class ScenePainter;

    Node() = default;

    using Cast = void* (*)(Component*);
    template <class T>
    static void* As(Component* component) {
        return dynamic_cast<T*>(component);
    }
    void* Search(Cast cast) const;
    void* SearchUp(Cast cast) const;
    void* SearchDown(Cast cast) const;

    Component& Attach(std::unique_ptr<Component> component);
    void CreateComponents();
    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void OnChildrenChanged();
    void RefreshShown();
    void RunDestructionHooks();
    void EndLives();

    Vec2 AnchorPoint() const;
    void RefreshSize();
    void OnMoved();
    void ForgetTransform();
    void UpdateLayout();

    std::string _name;
    std::string _layer;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const Blueprint> _blueprint;  // what a template made it from, for copies

    // The components that the scene asks for in every frame.
    Graphic* _graphic = nullptr;
    Layout* _layout = nullptr;
    Canvas* _canvas = nullptr;

    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
    Vec2 _anchoredPosition{0}, _sizeDelta{0}, _size{0}, _scale{1};
    float _rotation = 0, _rotationY = 0, _swell = 0, _alpha = 1;
    mutable Transform _toScreen;
    uint32_t _firstQuad = 0, _quadCount = 0;  // what it and all below it put into the scene's draw list

    bool _active = true, _shown = true, _destroying = false;
    bool _blocksRaycasts = true, _solid = false, _handlesPointer = false, _clips = false, _grey = false;
    mutable bool _transformKnown = false;
    bool _layoutDirty = false, _layoutDirtyBelow = false;
    bool _drawDirty = false, _drawDirtyBelow = false;
};

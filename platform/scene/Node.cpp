// The tree and the components; the rectangle and the layout are in NodeRect.cpp.
#include "platform/scene/Node.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Layout.h"
#include "platform/scene/PointerHandler.h"
#include "platform/scene/Scene.h"

// Without a parent the node goes below the scene's root. The parent owns it, so the returned
// reference lasts only as long as the tree keeps the node.
Node& Node::Create(std::string name, Node* parent) {
    if (!parent) parent = &Scene::inst().root();
    if (!parent->alive()) ThrowEmptyHandle();
    auto* node = new Node;
    node->_name = std::move(name);
    node->_shown = parent->_shown;
    parent->Adopt(std::unique_ptr<Node>(node));
    return *node;
}

// The order matters: hooks run while the subtree is whole, then all its lives end, and only then
// does it leave the tree. The root and a node already being destroyed are ignored.
void Node::Destroy() {
    if (_destroying || !_parent) return;
    RunDestructionHooks();
    EndLives();
    Retire(Detach());
}

void Node::DestroyChildren() {
    for (Node* child : children()) child->Destroy();
}

void Node::RunDestructionHooks() {
    // Set before the hooks, so a hook that destroys this node again does nothing.
    if (std::exchange(_destroying, true)) return;
    // By index, since a hook may add components and so move the vector's storage.
    for (size_t i = 0; i < _components.size(); ++i)
        if (Component& component = *_components[i]; component._created)
            Guarded("destruction hook", [&] { component.OnDestroy(); });
    // The check passes over a child that an earlier hook has moved or destroyed.
    for (Node* child : children())
        if (child->_parent == this) child->RunDestructionHooks();
}

// Clears `_running` directly, without RefreshRunning, so OnDisable is not called on destruction.
// Setting `_destroying` again covers nodes that hooks added after the walk had passed.
void Node::EndLives() {
    EndLife();
    _destroying = true;
    _shown = false;
    for (const auto& component : _components) {
        component->EndLife();
        component->_running = false;
    }
    for (const auto& child : _children) child->EndLives();
}

// The root's name is left out: B below A below the root gives "A/B".
std::string Node::path() const { return _parent && _parent->_parent ? _parent->path() + "/" + _name : _name; }

void Node::SetActive(bool active) {
    if (std::exchange(_active, active) == active || !_parent) return;
    _parent->OnChildrenChanged();
    RefreshShown();
}

void Node::RefreshShown() {
    const bool shown = _active && alive() && _parent && _parent->_shown;
    // Descendants depend on this node only through `_shown`, so an unchanged value ends the walk.
    // It is stored before the children are visited because they read it.
    if (std::exchange(_shown, shown) == shown) return;
    // Layout is put off while a node is hidden.
    if (shown && (_layoutDirty || _layoutDirtyBelow))
        for (Node* above = _parent; above; above = above->_parent) above->_layoutDirtyBelow = true;
    for (Node* child : children()) child->RefreshShown();
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshRunning();
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->_parent = this;
    _children.push_back(std::move(child));
    OnChildrenChanged();
}

// Needs a parent. Ownership passes to the caller, and the parent is told only after the child has
// left its list.
std::unique_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    std::exchange(_parent, nullptr)->OnChildrenChanged();
    return self;
}

void Node::OnChildrenChanged() {
    MarkLayoutDirty();
    if (_shown) Scene::inst().RedrawAll();
}

void Node::SetParent(Node& parent, Keep keep) {
    if (_destroying || !parent.alive()) ThrowEmptyHandle();
    // A node counts as within itself, so this refuses the node as its own parent, and also stops
    // the root before Detach would need a parent.
    if (parent.IsWithin(*this)) throw std::invalid_argument(path() + " cannot become its own descendant");
    // A hover's swell is only drawn, and must not end up in the scale.
    const float swell = std::exchange(_swell, 0);
    ForgetTransform();
    const Transform onScreen = toScreen();
    _swell = swell;
    // Kept because RefreshSize may stretch the node to its new parent; the difference goes back
    // into the size delta below. If a width fell from 100 to 80, the delta grows by 20.
    const Vec2 size = _size;
    parent.Adopt(Detach());
    RefreshSize();
    ForgetTransform();
    if (keep == Keep::WorldPlacement) {
        const Transform local = parent.toScreen().Inverse() * onScreen;
        // The length of the local vertical axis is the scale wanted. Multiplying by a ratio keeps
        // sign and proportions: a scale of -2 with a length of 3 becomes -3. Zero lengths are left
        // alone, as they would divide by zero or flatten the node for good.
        const float upright = std::hypot(local.y.x, local.y.y);
        if (upright > 0 && _scale.y != 0) _scale *= upright / std::abs(_scale.y);
        // Turning by an angle takes the vertical axis to (-sin, cos), so an axis of (-1, 0) gives
        // 90 degrees.
        _rotation = std::atan2(-local.y.x, local.y.y) * 180 / std::numbers::pi_v<float>;
        SetSizeDelta(_sizeDelta + size - _size);
        SetLocalPosition(local.origin);
        ForgetTransform();
    }
    // RefreshShown marks the ancestors only when visibility changes; a node that stays shown needs
    // it done here.
    for (Node* above = _parent; above; above = above->_parent) above->_layoutDirtyBelow = true;
    RefreshShown();
}

// A copy, so that callers can add, move or destroy children while they walk it. It does not own
// the nodes.
std::vector<Node*> Node::children() const {
    std::vector<Node*> snapshot;
    snapshot.reserve(_children.size());
    for (const auto& child : _children) snapshot.push_back(child.get());
    return snapshot;
}

// Follows only the first child of each name: "A/B" is not found when the first A has no B, even if
// a second A has one.
Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children)
        if (child->_name == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    return nullptr;
}

// Depth first: a match deep below the first child wins over the second child itself.
Node* Node::FindDeep(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (Node* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& root) const { return this == &root || (_parent && _parent->IsWithin(root)); }

int Node::siblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; }) -
           siblings.begin();
}

// `index` is the place after the move, clamped to the list: moving A to 2 in A, B, C, D gives B,
// C, A, D.
void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    const auto from = _parent->_children.begin() + siblingIndex();
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->childCount() - 1);
    if (from == to) return;
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    _parent->OnChildrenChanged();
}

Component& Node::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    added.Create();
    return added;
}

// Does not run the creation hook; Add does so at once, CreateComponents later. On a dead node the
// component's life ends here, so Create will skip it. A later graphic or layout replaces the
// earlier one as the node's current one.
Component& Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    if (!alive()) component->EndLife();
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) _graphic = graphic;
    if (auto* layout = dynamic_cast<Layout*>(component.get())) _layout = layout;
    if (dynamic_cast<PointerHandler*>(component.get())) _handlesPointer = true;
    MarkLayoutDirty();
    Redraw();
    return *_components.emplace_back(std::move(component));
}

// By index, as a creation hook may add components; Create ignores those already created.
void Node::CreateComponents() {
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->Create();
}

void* Node::Search(Cast cast) const {
    for (const auto& component : _components)
        if (void* found = cast(component.get())) return found;
    return nullptr;
}

void* Node::SearchUp(Cast cast) const {
    void* found = Search(cast);
    return found || !_parent ? found : _parent->SearchUp(cast);
}

void* Node::SearchDown(Cast cast) const {
    if (void* found = Search(cast)) return found;
    for (const auto& child : _children)
        if (void* found = child->SearchDown(cast)) return found;
    return nullptr;
}

void Node::Visit(const std::function<void(const Node&)>& visitor) const {
    visitor(*this);
    for (const auto& child : _children) child->Visit(visitor);
}

void Node::SetAlpha(float alpha) {
    if (std::exchange(_alpha, alpha) != alpha) Redraw();
}

void Node::SetBlocksRaycasts(bool blocks) {
    if (std::exchange(_blocksRaycasts, blocks) != blocks) Redraw();  // which also makes the pointer look again
}

void Node::SetGrey(bool grey) {
    if (std::exchange(_grey, grey) != grey) Redraw();
}

void Node::SetClips(bool clips) {
    if (std::exchange(_clips, clips) != clips) Redraw();
}

void Node::Redraw() {
    if (!_shown) return;
    _drawDirty = true;
    // Stops at the first marked ancestor, relying on everything above it being marked already.
    // Whoever clears these flags must keep that true, or changes below would be missed.
    for (Node* above = _parent; above && !above->_drawDirtyBelow; above = above->_parent) above->_drawDirtyBelow = true;
    Scene::inst().NoteChange();
}

/*
 * Makes live nodes out of template text. Parsing keeps only the Markup; the first Instantiate
 * expands and compiles it into a Blueprint, which later calls reuse. An Instantiation walks that
 * blueprint depth first, and creates, places, binds and wires each node before its children. Each
 * node keeps its blueprint, and that is what a copy is made from.
 */
#include "platform/template/Template.h"

#include <stdexcept>

#include "platform/assets/Assets.h"
#include "platform/template/Blueprint.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Theme.h"

namespace {

// Compares the exact class, so a component of a derived class does not match.
bool IsA(const Component& component, const Component& sample) { return typeid(component) == typeid(sample); }

// Picks the arguments for an action. A method without parameters ignores what the event sends. An
// integral one, bool included, prefers the number from the template.
template <class... Parameter, class... Given>
void Call(Component& target, void (Component::*method)(Parameter...), std::optional<int> argument,
          const Given&... given) {
    if constexpr (sizeof...(Parameter) == 0) {
        (target.*method)();
    } else {
        if constexpr ((std::is_integral_v<Parameter> && ...))
            if (argument) return (target.*method)(static_cast<Parameter>(*argument)...);
        // The event's values are passed on only if their types equal the parameters, apart from
        // const and references. An Event<int> connected to a method that takes a float therefore
        // calls nothing.
        if constexpr (std::is_same_v<void(std::remove_cvref_t<Parameter>...), void(Given...)>)
            (target.*method)(given...);
    }
}

template <class... Given>
void Connect(Event<Given...>& event, Component& target, const Blueprint::Connection& connection) {
    // The handler refers to `target` itself, so it must not run once that component is gone.
    event.Subscribe(&target,
                    [&target, action = connection.action, argument = connection.argument](const Given&... given) {
                        std::visit([&](auto method) { Call(target, method, argument, given...); }, action->method);
                    });
}

}  // namespace

// Builds the whole tree first and runs the creation hooks afterwards, so that every hook finds its fields bound.
class Instantiation {
public:
    static Node& Run(const std::shared_ptr<const Blueprint>& blueprint, Node* parent) {
        Instantiation instantiation;
        Node& root = instantiation.Build(blueprint, parent);
        // Build lists a node after its children, so the hooks of the children run before those of
        // their parent.
        for (Node* node : instantiation._childrenFirst) node->CreateComponents();
        return root;
    }

    static Node& Copy(const Node& original, Node& parent) {
        if (!original._blueprint) throw std::invalid_argument(original.path() + " was not made from a template");
        return Run(original._blueprint, &parent);
    }

private:
    Node& Build(const std::shared_ptr<const Blueprint>& blueprint, Node* parent) {
        Node& node = Node::Create(blueprint->name, parent);
        node._blueprint = blueprint;
        Place(node, *blueprint);
        for (const Blueprint::Part& part : blueprint->parts) {
            // Bindings and connections find components by index, so the parts must be attached in
            // blueprint order and before either is handled.
            Component& component = node.Attach(part.type->Make());
            for (const Schema::Setter& set : part.setters) set(component);
        }

        // Pushed before the bindings are read, since a reference with levelsUp 0 means this very
        // node.
        _path.push_back(&node);
        for (const auto& [owner, field] : blueprint->bindings)
            if (Component* component = Inside(owner)) field->bind(*field, *component, node);
        for (const Blueprint::Connection& connection : blueprint->connections) Wire(node, connection);
        node._children.reserve(blueprint->children.size());
        for (const auto& child : blueprint->children) Build(child, &node);
        _path.pop_back();
        _childrenFirst.push_back(&node);
        return node;
    }

    static void Place(Node& node, const Blueprint& from) {
        node._layer = from.layer;
        node._anchorMin = from.anchorMin;
        node._anchorMax = from.anchorMax;
        node._pivot = from.pivot;
        node._anchoredPosition = from.position;
        node._sizeDelta = from.sizeDelta;
        // Needs the parent's final size, which is there because a parent is placed before its
        // children are built. In a parent 400 wide, anchors from 0 to 1 and a sizeDelta of -40
        // give 360; with a point anchor the size is sizeDelta alone.
        node._size = node._parent->_size * (from.anchorMax - from.anchorMin) + from.sizeDelta;
        node._scale = from.scale;
        node._rotation = from.rotation;
        node._alpha = from.alpha;
        node._active = from.active;
        node._shown &= from.active;
        node._solid = from.solid;
        node._clips = from.clips;
        node._grey = from.grey;
        node._blocksRaycasts = from.blocksRaycasts;
        node.layoutHints = from.layoutHints;
    }

    // Null when the part lies above what is being made, as a screen does for a copy of one of its list items.
    Component* Inside(const Blueprint::PartRef& part) const {
        if (part.levelsUp >= _path.size()) return nullptr;
        // With three nodes on the path, levelsUp 0 is the last one and 2 the root of what is being
        // made; 3 has already returned null.
        return _path[_path.size() - 1 - part.levelsUp]->_components[part.index].get();
    }

    Component* Above(const ComponentClass& type) const {
        // Starts at the parent of the root being made and goes upward, so the nearest match wins.
        for (const Node* node = _path.front()->_parent; node; node = node->_parent)
            for (const auto& component : node->_components)
                if (IsA(*component, type.sample())) return component.get();
        return nullptr;
    }

    void Wire(Node& node, const Blueprint::Connection& connection) const {
        Component* target = Inside(connection.target);
        if (!target) target = Above(*connection.target.type);
        // Without a matching component above, the connection is left out and the control still
        // gets made.
        if (!target) return;
        Component& source = *node._components[connection.source];
        std::visit([&](auto event) { Connect(source.*event, *target, connection); }, connection.signal->event);
    }

    // The nodes from the root being made down to the current one.
    std::vector<Node*> _path;
    std::vector<Node*> _childrenFirst;
};

std::shared_ptr<const Template> Template::Decode(const AssetData& data) { return Parse(data.bytes, data.path); }

std::shared_ptr<const Template> Template::Parse(std::string_view xml, const std::string& file) {
    auto parsed = std::make_shared<Template>();
    parsed->_markup = Markup::Parse(xml, file);
    return parsed;
}

Node& Template::Instantiate(Node* parent) const {
    // If expanding or compiling throws, the blueprint stays null and the next call tries again.
    if (!_blueprint) {
        const auto theme = Theme::Load();
        _blueprint = Compile(Expand(_markup, *theme), *theme);
    }
    return Instantiation::Run(_blueprint, parent);
}

Node& Instantiate(const Node& original, Node& parent) { return Instantiation::Copy(original, parent); }

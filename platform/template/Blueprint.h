// One element of a template with every name looked up and every value parsed: making a node from it only copies.
#pragma once

#include <optional>

#include "platform/template/Schema.h"

class ComponentClass;

struct Blueprint {
    // A component of this element or of one above it.
    struct PartRef {
        size_t levelsUp = 0;
        size_t index = 0;
        const ComponentClass* type = nullptr;
    };
    struct Part {
        const ComponentClass* type;
        std::vector<Schema::Setter> setters;
    };
    struct Binding {
        PartRef owner;
        const Schema::FieldInfo* field;
    };
    struct Connection {
        size_t source;
        const Schema::SignalInfo* signal;
        PartRef target;
        const Schema::ActionInfo* action;
        std::optional<int> argument;
    };

    std::string name, layer;
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0}, sizeDelta{0}, scale{1};
    float rotation = 0, alpha = 1;
    bool active = true, solid = false, clips = false, grey = false, blocksRaycasts = true;
    Node::LayoutHints layoutHints;

    std::vector<Part> parts;
    std::vector<Binding> bindings;
    std::vector<Connection> connections;
    std::vector<std::shared_ptr<const Blueprint>> children;
};

// Replaces every element that names a template under "Widget/" by that template, and styles by their attributes.
Markup Expand(const Markup& root, const Theme& theme);

// Mistakes are logged with their place, and the rest is still built.
std::shared_ptr<const Blueprint> Compile(const Markup& expanded, const Theme& theme);

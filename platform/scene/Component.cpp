/*
 * Decides when a component runs and tells its hooks. Creation, enabling and the node's visibility
 * all meet in RefreshRunning, which acts only when the combined result changes.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

Component::~Component() {
    if (_frameSlot != kUnlisted) Scene::inst().Unlist(*this);
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_node) return;
    _node->Redraw();
    _node->MarkLayoutDirty();
    RefreshRunning();
}

void Component::SetActive(bool active) { _node->SetActive(active); }

// Reached only when not overridden; clearing the flag makes needsFrames() false once the component
// has started.
void Component::OnUpdate(float) { _updates = false; }

void Component::Create() {
    if (!alive() || std::exchange(_created, true)) return;
    Guarded("creation hook", [this] { OnCreate(); });
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool running = _created && _enabled && alive() && _node->activeInHierarchy();
    // Stored before the hook runs, so a hook that changes the state again starts from the new
    // value.
    if (std::exchange(_running, running) == running) return;
    if (needsFrames()) Scene::inst().List(*this);
    Guarded("enabling hook", [&] { running ? OnEnable() : OnDisable(); });
}

// The base of everything that gives a node a look or a behaviour.
#pragma once

#include "platform/base/Object.h"
#include "platform/time/Routine.h"

class Node;
class Schema;

class Component : public Object {
public:
    ~Component() override;

    Node& node() const { return *_node; }

    // A disabled component gets no frames and no pointer, draws nothing and lays nothing out.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is shown.
    bool activeAndEnabled() const { return _running; }

    // Shows or hides the component's node.
    void SetActive(bool active);

    // Routines run until they end or the component is destroyed, whether or not the node is shown.
    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
    RoutineHandle After(float seconds, std::function<void()> action) {
        return Routines::After(*this, seconds, std::move(action));
    }
    void StopAllRoutines() { Routines::StopAll(*this); }

    // Tells templates what they may bind and set; see platform/template/Schema.h.
    virtual void Describe(Schema&) const {}

protected:
    // Once, when its template has been made and its fields are bound: children before parents, shown or not.
    virtual void OnCreate() {}
    // Once, before the first frame in which it is active and enabled is drawn.
    virtual void OnStart() {}
    // Every frame while active and enabled. Do not call the base: it is how idle components leave the list.
    virtual void OnUpdate(float deltaTime);
    // Whenever activeAndEnabled() changes; not on destruction.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, while its node and fields are still whole.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scene;
    static constexpr size_t kUnlisted = SIZE_MAX;

    void Create();
    void RefreshRunning();
    bool needsFrames() const { return _running && (!_started || _updates); }

    Node* _node = nullptr;
    size_t _frameSlot = kUnlisted;  // its place in the scene's list of components that get frames
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _updates = true;
};

// Asks for a tip when its node is pressed and held with a finger, or clicked.
#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/PointerHandler.h"

class TipsTrigger : public Component, public PointerHandler {
public:
    enum class ETriggerType { Press, Click };
    static constexpr float PRESS_TIME = 0.2f;

    ETriggerType triggerType = ETriggerType::Press;
    Event<bool> triggerEvent;  // true to show, false to hide

    bool shown() const { return _shown; }
    void Trigger(bool trigger);
    void ClearEvent() { triggerEvent.Clear(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    bool AcceptsPointer(Vec2) const override { return !_shown; }
    void Describe(Schema& schema) const override;

protected:
    // A control hidden or destroyed under the finger hears no release, and would leave its tip open.
    void OnDisable() override { Dismiss(); }
    void OnDestroy() override { Dismiss(); }

private:
    Routine ShowWhileHeld();
    Routine HideWhenDone();
    void Dismiss();

    RoutineHandle _watch;
    bool _shown = false;
};

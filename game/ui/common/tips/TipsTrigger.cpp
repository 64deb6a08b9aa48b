#include "game/ui/common/tips/TipsTrigger.h"

#include "platform/scene/Pointer.h"
#include "platform/template/Schema.h"
#include "platform/time/Time.h"

void TipsTrigger::Trigger(bool trigger) {
    _watch.Stop();
    _shown = trigger;
    if (trigger) _watch = StartRoutine(HideWhenDone());
    triggerEvent.Raise(trigger);
}

void TipsTrigger::Dismiss() {
    _watch.Stop();
    if (_shown) Trigger(false);
}

Routine TipsTrigger::ShowWhileHeld() {
    for (float left = PRESS_TIME; left > 0; left -= Time::deltaTime()) {
        co_await NextFrame();
        if (Pointer::inst().touchCount() == 0) co_return;
    }
    Trigger(true);
}

// The pointer passes through the node while its tip shows, so the node itself cannot hear the end: the finger
// lifting, or the next click anywhere.
Routine TipsTrigger::HideWhenDone() {
    const Pointer& pointer = Pointer::inst();
    const auto presses = pointer.pressCount();
    const auto isDone = [&] {
        if (triggerType == ETriggerType::Press) return pointer.touchCount() == 0;
        return pointer.pressCount() != presses && !pointer.held();
    };
    do {
        co_await NextFrame();
    } while (!isDone());
    Trigger(false);
}

// A press is only watched: it still reaches the button or the list that the node is part of.
void TipsTrigger::OnPointerDown(const PointerEvent& event) {
    event.Pass();
    if (triggerType != ETriggerType::Press || _shown) return;
    _watch.Stop();
    _watch = StartRoutine(ShowWhileHeld());
}

void TipsTrigger::OnPointerUp(const PointerEvent& event) {
    event.Pass();
    if (triggerType == ETriggerType::Press) Dismiss();
}

void TipsTrigger::OnPointerClick(const PointerEvent& event) {
    if (triggerType != ETriggerType::Click) return event.Pass();
    Trigger(!_shown);
}

// Stopped, or the hold would go on counting while the finger scrolls the list, and a tip would open mid-scroll for
// an entry that the finger has moved off.
void TipsTrigger::OnBeginDrag(const PointerEvent& event) {
    event.Pass();
    if (!_shown) _watch.Stop();
}

void TipsTrigger::Describe(Schema& schema) const {
    schema.Choice("triggerType", &TipsTrigger::triggerType, {"Press", "Click"});
    BIND_SIGNALS(triggerEvent);
}

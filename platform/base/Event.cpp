/*
 * Keeps callbacks in shared slots, each tied to its owner's lifetime. Call checks each owner just
 * before running its callback, so Unsubscribe and Clear empty a slot's owner as well as removing
 * the slot.
 */
#include "platform/base/Event.h"

#include <algorithm>

void EventBase::Add(const Object& owner, Callback callback) {
    std::erase_if(_slots, [](const auto& slot) { return !slot->owner.alive(); });
    _slots.push_back(std::make_shared<Slot>(Slot{owner.lifetime(), std::move(callback)}));
}

void EventBase::Unsubscribe(const Object* owner) {
    std::erase_if(_slots, [&](const auto& slot) {
        if (slot->owner != owner->lifetime()) return false;
        slot->owner = {};  // a raise under way still holds the slot
        return true;
    });
}

void EventBase::Clear() {
    for (const auto& slot : _slots) slot->owner = {};
    _slots.clear();
}

bool EventBase::empty() const {
    return std::none_of(_slots.begin(), _slots.end(), [](const auto& slot) { return slot->owner.alive(); });
}

void EventBase::Call(const void* arguments) const {
    // Handlers added during the call wait for the next one; the copy also outlives an event that a
    // handler destroys.
    const auto snapshot = _slots;
    for (const auto& slot : snapshot)
        if (slot->owner.alive()) Guarded("event handler", [&] { slot->callback(arguments); });
}

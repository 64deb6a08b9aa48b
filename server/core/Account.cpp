/*
 * Holds each section twice: as its committed bytes and, once used, as a parsed message that edits
 * work on. Changes compares the two, then Commit adopts the new bytes or RollBack drops the edited
 * messages.
 */
#include "server/core/Account.h"

#include <stdexcept>

namespace Server {

Account::Account(std::string name, const SectionBytes& stored) : _name(std::move(name)) {
    for (const auto& [type, bytes] : stored) _slots[type].committed = bytes;
}

Account::Slot& Account::Open(const Message& type) const {
    const std::string& typeName = type.GetDescriptor()->full_name();
    Slot& slot = _slots[typeName];
    if (slot.message) return slot;
    std::unique_ptr<Message> message(type.New());
    // A damaged section throws before the slot is filled, so no half-parsed message is ever handed
    // out.
    if (slot.committed && !message->ParseFromString(*slot.committed))
        throw std::runtime_error("the stored section " + typeName + " is damaged");
    slot.message = std::move(message);
    slot.present = slot.committed.has_value();
    return slot;
}

Account::Slot& Account::Touch(const Message& type, bool present) {
    Slot& slot = Open(type);
    slot.present = present;
    slot.touched = true;
    return slot;
}

SectionBytes Account::Changes() const {
    SectionBytes changes;
    for (const auto& [type, slot] : _slots) {
        if (!slot.touched) continue;
        // Stays empty for an erased section, so one created and erased within a transaction equals
        // its missing committed form and is no change.
        std::optional<std::string> bytes;
        if (slot.present) bytes = slot.message->SerializeAsString();
        if (bytes != slot.committed) changes[type] = std::move(bytes);
    }
    return changes;
}

void Account::Commit(const SectionBytes& changes) {
    for (const auto& [type, bytes] : changes) _slots[type].committed = bytes;
    for (auto& [type, slot] : _slots) slot.touched = false;
}

void Account::RollBack() {
    for (auto& [type, slot] : _slots) {
        // The next Open parses the committed bytes again and restores `present` from them.
        if (slot.touched) slot.message.reset();
        slot.touched = false;
    }
}

}  // namespace Server

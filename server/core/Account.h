// Everything that the server keeps about one player, as sections: one protobuf message of each type.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "protocol/ProtoId.h"

namespace Server {

using ::Message;

// Encoded sections by their message's full name; an empty optional stands for an erased one.
using SectionBytes = std::map<std::string, std::optional<std::string>>;

// A reference to a section stays good until the end of the transaction.
class Account {
public:
    Account(std::string name, const SectionBytes& stored);

    const std::string& name() const { return _name; }

    // A section that was never written reads as a default message.
    template <class Section>
    const Section& Read() const {
        return static_cast<const Section&>(*Open(Section::default_instance()).message);
    }
    template <class Section>
    Section& Edit() {
        return static_cast<Section&>(*Touch(Section::default_instance(), true).message);
    }
    template <class Section>
    bool Has() const {
        return Open(Section::default_instance()).present;
    }
    template <class Section>
    void Erase() {
        Touch(Section::default_instance(), false).message->Clear();
    }

    // The sections that differ from their committed form.
    SectionBytes Changes() const;
    void Commit(const SectionBytes& changes);
    void RollBack();

private:
    struct Slot {
        std::optional<std::string> committed;
        std::unique_ptr<Message> message;  // parsed on first use
        bool present = false;
        bool touched = false;
    };
    Slot& Open(const Message& type) const;
    Slot& Touch(const Message& type, bool present);

    std::string _name;
    mutable std::map<std::string, Slot> _slots;
};

}  // namespace Server

// A message that the server may or may not have sent.
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

// Test it like a pointer. An absent record reads as a default message, as an absent sub-message does. Copies share the
// message, so a copy sees later patches but stays valid, and unchanged, once a push has replaced the model's record.
template <class Message>
class Record {
public:
    Record() = default;
    Record(std::nullptr_t) {}
    Record(Message message) : _message(std::make_shared<Message>(std::move(message))) {}

    explicit operator bool() const { return _message != nullptr; }
    const Message& operator*() const { return _message ? *_message : Message::default_instance(); }
    const Message* operator->() const { return &**this; }

    // For patching in place; an absent record cannot be patched.
    Message& Edit() {
        if (!_message) throw std::logic_error("patching an absent " + Message::default_instance().GetTypeName());
        return *_message;
    }

private:
    std::shared_ptr<Message> _message;
};

// A copy of a sub-message that keeps its presence: `RecordIf(msg.has_data(), msg.data())`.
template <class Message>
Record<Message> RecordIf(bool present, const Message& message) {
    return present ? Record(message) : nullptr;
}

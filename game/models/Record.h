// A message that the server may or may not have sent.
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

// Test it like a pointer. An absent record reads as a default message, as an absent sub-message does. Copies share the
// message, so a copy sees later patches but stays valid, and unchanged, once a push has replaced the model's record.
template <class Data>
class Record {
public:
    Record() = default;
    Record(std::nullptr_t) {}
    Record(Data message) : _message(std::make_shared<Data>(std::move(message))) {}

    explicit operator bool() const { return _message != nullptr; }
    const Data& operator*() const { return _message ? *_message : Data::default_instance(); }
    const Data* operator->() const { return &**this; }

    // For patching in place; an absent record cannot be patched.
    Data& Edit() {
        if (!_message) throw std::logic_error("patching an absent " + Data::default_instance().GetTypeName());
        return *_message;
    }

private:
    std::shared_ptr<Data> _message;
};

// A copy of a sub-message that keeps its presence: `RecordIf(msg.has_data(), msg.data())`.
template <class Data>
Record<Data> RecordIf(bool present, const Data& message) {
    return present ? Record(message) : nullptr;
}

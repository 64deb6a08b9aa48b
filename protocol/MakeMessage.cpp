/*
 * Fills message fields by position through protobuf reflection. Each SetField overload looks its
 * field up by number and kind before writing, because reflection aborts the program on a mismatch,
 * while the lookup here throws an exception that can be caught.
 */
#include "protocol/MakeMessage.h"

#include <stdexcept>

namespace {

using Field = google::protobuf::FieldDescriptor;

[[noreturn]] void ThrowWrongValue(const Message& message, int index) {
    throw std::invalid_argument("wrong value for field " + std::to_string(index + 1) + " of " + message.GetTypeName());
}

// Index 0 is field number 1, so a schema must number its fields from 1 without gaps to be filled
// in order. Gives null when the number is absent, the type differs, or one side is repeated and
// the other is not.
const Field* FindField(const Message& message, int index, Field::CppType type, bool repeated = false) {
    const Field* field = message.GetDescriptor()->FindFieldByNumber(index + 1);
    return field && field->cpp_type() == type && field->is_repeated() == repeated ? field : nullptr;
}

const Field* GetField(const Message& message, int index, Field::CppType type, bool repeated = false) {
    const Field* field = FindField(message, index, type, repeated);
    if (!field) ThrowWrongValue(message, index);
    return field;
}

}  // namespace

void SetField(Message& message, int index, bool value) {
    message.GetReflection()->SetBool(&message, GetField(message, index, Field::CPPTYPE_BOOL), value);
}

void SetField(Message& message, int index, int value) {
    // Lets a plain int such as 5 fill an int64 field; for other fields the int32 lookup below
    // decides or throws.
    if (FindField(message, index, Field::CPPTYPE_INT64)) return SetField(message, index, int64_t{value});
    message.GetReflection()->SetInt32(&message, GetField(message, index, Field::CPPTYPE_INT32), value);
}

void SetField(Message& message, int index, int64_t value) {
    message.GetReflection()->SetInt64(&message, GetField(message, index, Field::CPPTYPE_INT64), value);
}

void SetField(Message& message, int index, std::string_view value) {
    message.GetReflection()->SetString(&message, GetField(message, index, Field::CPPTYPE_STRING), std::string(value));
}

// Appends to what the field already holds; an empty list adds nothing but still needs a matching
// field.
void SetField(Message& message, int index, const std::vector<int>& values) {
    const Field* field = GetField(message, index, Field::CPPTYPE_INT32, true);
    for (const int value : values) message.GetReflection()->AddInt32(&message, field, value);
}

void SetField(Message& message, int index, const Message& value) {
    const Field* field = GetField(message, index, Field::CPPTYPE_MESSAGE);
    // CPPTYPE_MESSAGE covers every message type, and CopyFrom must not be given a different one.
    if (field->message_type() != value.GetDescriptor()) ThrowWrongValue(message, index);
    message.GetReflection()->MutableMessage(&message, field)->CopyFrom(value);
}

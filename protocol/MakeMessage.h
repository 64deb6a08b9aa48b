// Builds a message in one expression: `MakeMessage<player::C2SBuyRuneBox>(boxId, count)`.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "protocol/ProtoId.h"

// Each throws when the message has no field of that kind at `index`. An int also fills a 64-bit field.
void SetField(Message& message, int index, bool value);
void SetField(Message& message, int index, int value);
void SetField(Message& message, int index, int64_t value);
void SetField(Message& message, int index, std::string_view value);
void SetField(Message& message, int index, const std::vector<int>& values);
void SetField(Message& message, int index, const Message& value);
inline void SetField(Message& message, int index, const char* value) {
    SetField(message, index, std::string_view(value));
}

// The values fill the first fields, in the order of the schema.
template <class T, class... Values>
T MakeMessage(const Values&... values) {
    T message;
    [[maybe_unused]] int index = 0;
    (SetField(message, index++, values), ...);
    return message;
}

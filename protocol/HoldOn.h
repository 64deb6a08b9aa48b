// The requests for whose answer the client waits behind its hold-on overlay, and the answers that end the wait.
#pragma once

#include <algorithm>
#include <vector>

#include "protocol/ProtoId.h"

// The lists are not paired: any of the answers lifts the overlay, whichever request raised it.
namespace HoldOn {

const std::vector<MessageType>& Requests();
const std::vector<MessageType>& Answers();

inline bool IsListed(const Message& message, const std::vector<MessageType>& list) {
    return std::ranges::find(list, message.GetDescriptor()) != list.end();
}

}  // namespace HoldOn

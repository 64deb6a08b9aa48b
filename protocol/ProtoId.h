// The registry of message ids: the number by which each request and push is known on the wire.
#pragma once

#include <google/protobuf/message.h>

#include <cstdint>
#include <memory>

using Message = google::protobuf::Message;
// What `T::descriptor()` and `message.GetDescriptor()` give.
using MessageType = const google::protobuf::Descriptor*;

// Safe to use from any thread. An unknown type or id throws.
class ProtoId {
public:
    static uint16_t GetProtoId(MessageType type);
    static MessageType GetProtoType(uint16_t id);
    // A default message of the id's type.
    static std::unique_ptr<Message> NewMessage(uint16_t id);
    // Ids run from 0 to count() - 1 without gaps.
    static size_t count();
};

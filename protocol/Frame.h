// A message on the wire, the same in both directions: a 16-bit length, a 16-bit id, then the protobuf encoding.
//
//     socket.Write(Frame::Encode(reply));
//     splitter.Feed(received, [](std::string_view body) { Handle(*Frame::Decode(body).message); });
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/net/FrameSplitter.h"
#include "protocol/ProtoId.h"

struct Frame {
    static constexpr size_t kIdLength = 2;
    static constexpr size_t kMaxMessageSize = FrameSplitter::kMaxBodyLength - kIdLength;

    // Appends the whole frame to `bytes`. Throws, and appends nothing, for a type without an id or a message too large.
    static void Append(const Message& message, std::string& bytes);
    static std::string Encode(const Message& message);

    // Reads a body as FrameSplitter delivers it. Invalid UTF-8 in a text becomes replacement characters; a body without
    // an id, an unknown id and a corrupt encoding throw.
    static Frame Decode(std::string_view body);

    uint16_t id = 0;
    std::unique_ptr<Message> message;
};

// Cuts a byte stream into frames: a 16-bit little-endian length, then that many bytes of body.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Framework {

class FrameSplitter {
public:
    static constexpr size_t HEAD_LENGTH = 2;
    static constexpr size_t kMaxBodyLength = 65'535;
    // The body is only valid during the call.
    using Sink = std::function<void(std::string_view body)>;

    FrameSplitter() { _partial.reserve(HEAD_LENGTH + kMaxBodyLength); }

    // Hands every frame that `bytes` completes to `sink`, in order, and keeps what is left for the next call.
    void Feed(std::string_view bytes, const Sink& sink);

    // The first two bytes, low byte first.
    static uint16_t ReadUint16(std::string_view bytes) {
        return static_cast<uint16_t>(static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8);
    }

private:
    std::string _partial;  // the start of a frame that was split between two reads, head included
};

}  // namespace Framework

using Framework::FrameSplitter;

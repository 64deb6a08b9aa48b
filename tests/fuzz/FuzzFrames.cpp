// Any bytes, cut anywhere, give the same frames; whatever decodes can be encoded and read again.
#include <google/protobuf/message.h>

#include "platform/base/Log.h"
#include "protocol/Frame.h"

namespace {

// The piece size must be above zero or the loop would not advance. A short last piece is fine
// because substr clamps it.
std::vector<std::string> Split(std::string_view bytes, size_t pieceSize) {
    std::vector<std::string> bodies;
    FrameSplitter splitter;
    for (size_t at = 0; at < bytes.size(); at += pieceSize)
        splitter.Feed(bytes.substr(at, pieceSize), [&](std::string_view body) { bodies.emplace_back(body); });
    return bodies;
}

void DecodeAndEncode(std::string_view body) {
    std::string encoded;
    if (!Guarded("decoding", [&] { encoded = Frame::Encode(*Frame::Decode(body).message); })) return;
    // Encoding adds the length head that Decode does not expect, so it is cut off first.
    if (Frame::Encode(*Frame::Decode(encoded.substr(FrameSplitter::HEAD_LENGTH)).message) != encoded) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::SetEnabled(false);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The last byte picks a piece size from 1 to 256, and the size check keeps that read in
    // bounds.
    if (size > 0 && Split(bytes, size) != Split(bytes, 1 + data[size - 1])) std::abort();
    DecodeAndEncode(bytes);
    return 0;
}

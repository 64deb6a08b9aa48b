#include "framework/net/FrameSplitter.h"

#include <algorithm>

namespace Framework {
namespace {

// How long the frame that begins with `start` is, as far as can be told yet.
size_t KnownLength(std::string_view start) {
    constexpr size_t kHead = FrameSplitter::HEAD_LENGTH;
    return start.size() < kHead ? kHead : kHead + FrameSplitter::ReadUint16(start);
}

}  // namespace

void FrameSplitter::Feed(std::string_view bytes, const Sink& sink) {
    while (!bytes.empty()) {
        // A frame that arrived in one piece needs no copy.
        if (const size_t length = KnownLength(bytes); _partial.empty() && length <= bytes.size()) {
            sink(bytes.substr(HEAD_LENGTH, length - HEAD_LENGTH));
            bytes.remove_prefix(length);
            continue;
        }
        const size_t taken = std::min(KnownLength(_partial) - _partial.size(), bytes.size());
        _partial.append(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        if (_partial.size() < KnownLength(_partial)) continue;
        sink(std::string_view(_partial).substr(HEAD_LENGTH));
        _partial.clear();
    }
}

}  // namespace Framework

// A text taken apart into characters, each with the look that the tags round it give.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

struct RichText {
    // Put after a "<" that must not open a tag. It is never shown.
    static constexpr std::string_view kEscape = "\u2060";

    struct Look {
        uint32_t offset = 0;  // of the character's first byte in the source
        bool bold = false;
        std::optional<Color> color;
    };

    // What is not a tag that we know shows as it stands, and an invalid byte as U+FFFD.
    static RichText Parse(std::string_view source, bool bold, bool readTags);

    std::u32string characters;
    std::vector<Look> looks;  // one for each character
};

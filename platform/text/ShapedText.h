// A text as glyphs and places where a line may end: the costly part of a layout, which holds for every size and width.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

class Font;

struct ShapedText {
    enum class Kind : uint8_t { Ink, Space, NewLine };

    // Lengths are in ems.
    struct Glyph {
        const Font* font = nullptr;
        uint32_t id = 0;
        uint32_t sourceOffset = 0;
        float advance = 0;
        Vec2 offset{0, 0};
        std::optional<Color> color;
        Kind kind = Kind::Ink;
        bool mayEndLine = false;
    };

    // Texts that were asked for lately are not shaped again.
    static std::shared_ptr<const ShapedText> Of(std::string_view text, bool bold, bool readTags);

    std::vector<Glyph> glyphs;
    size_t sourceLength = 0;
    int missingGlyphs = 0;
};

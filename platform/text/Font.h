// One of the game's typefaces: it shapes characters into glyphs and draws glyphs into bitmaps.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/Math.h"
#include "platform/graphics/Bitmap.h"

class Font {
public:
    // Lengths are in ems. Glyph 0 stands for a character that the font lacks.
    struct Glyph {
        uint32_t id = 0;
        uint32_t character = 0;  // index of the first character that it shows
        float advance = 0;
        Vec2 offset{0, 0};
    };
    // Lengths are in pixels.
    struct Rendering {
        uint32_t glyph = 0;
        int size = 0;
        float shift = 0;   // to the right, less than a pixel
        float stroke = 0;  // how far to grow the shape all round
    };
    struct Picture {
        Bitmap coverage;
        glm::ivec2 topLeft{0, 0};  // from the pen, y up
    };

    // The text face, or the Chinese face for what that lacks. Throws when a font file is not installed.
    static const Font& For(char32_t character, bool bold);
    // The height of capitals and digits, in ems.
    static float capHeight();

    ~Font();

    // Different for each font, and small.
    int id() const { return _id; }
    // Glyphs of one width need no placing between pixels to be evenly spaced.
    bool isIdeographic() const;

    std::vector<Glyph> Shape(std::span<const char32_t> text, size_t first, size_t count) const;
    // With a clear margin of `margin` pixels; empty for a glyph without ink.
    Picture Render(const Rendering& rendering, int margin) const;

private:
    struct Face;
    static const Font& Get(int id);
    explicit Font(int id);
    bool Has(char32_t character) const;

    int _id;
    std::unique_ptr<Face> _face;
};

// A text shaped and broken into lines, in canvas units and independent of the resolution.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Quad.h"
#include "platform/text/TextStyle.h"

class Texture;
struct ShapedText;
using TexturePtr = std::shared_ptr<const Texture>;

// Glyph quads that share a texture.
struct GlyphRun {
    TexturePtr texture;
    std::vector<Quad> quads;
};

// Makes a text that a player typed show as it stands, wherever it is put in a rich text.
std::string EscapeRichText(std::string_view text);

// The block's origin is its top-left corner and y is up, so it covers x from 0 to size().x and y from -size().y to 0.
// Lines are aligned within size().x, the widest line; the caller places the block in its box.
class TextLayout {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();
    static constexpr float kLineHeight = 1.2f;  // times the style's size

    TextLayout() = default;
    // `maxWidth` counts only when the style wraps. The empty text is one line of width 0.
    TextLayout(std::string_view text, const TextStyle& style, float maxWidth = kUnbounded);

    Vec2 size() const { return _size; }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    // Characters that no font has.
    int missingGlyphs() const;

    // For a single line: where the caret stands before the byte at `offset`, and the offset nearest to `x`.
    float CaretX(size_t offset) const;
    size_t OffsetAt(float x) const;

    // The quads, back to front (shadow, outline, letters), with glyphs rasterised for `pixelsPerUnit`. They are crisp
    // when the origin is drawn on a whole pixel. The runs stay valid for as long as they are kept.
    std::vector<GlyphRun> Mesh(float pixelsPerUnit) const;

private:
    struct Line {
        size_t first = 0, end = 0;  // glyphs
        float width = 0;
    };
    struct Layer;

    void BreakLines(float maxWidth);
    void AddLine(size_t first, size_t end);
    float LeftOf(const Line& line) const;
    void AddLayer(const Layer& layer, float pixelsPerUnit, std::vector<GlyphRun>& runs) const;

    std::shared_ptr<const ShapedText> _shaped;
    TextStyle _style;
    std::vector<Line> _lines;
    Vec2 _size{0, 0};
};

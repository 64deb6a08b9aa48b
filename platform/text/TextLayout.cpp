#include "platform/text/TextLayout.h"

#include <cmath>

#include "platform/text/GlyphCache.h"
#include "platform/text/RichText.h"
#include "platform/text/ShapedText.h"

namespace {

using Kind = ShapedText::Kind;

// A text laid out again at exactly its own width must not wrap through rounding.
constexpr float kWidthTolerance = 0.01f;
// Small letters are rasterised at several shifts within a pixel, or their spacing would look uneven.
constexpr int kLargestShiftedSize = 32;
constexpr float kShiftsPerPixel = 4;

// The glyphs of one layer may be drawn in any order, so each page of the cache gets one run of them.
std::vector<Quad>& QuadsFor(const TexturePtr& texture, std::vector<GlyphRun>& runs, size_t firstOfLayer) {
    const auto layer = std::span(runs).subspan(firstOfLayer);
    if (const auto run = std::ranges::find(layer, texture, &GlyphRun::texture); run != layer.end()) return run->quads;
    if (runs.empty() || runs.back().texture != texture) runs.push_back({texture, {}});
    return runs.back().quads;
}

}  // namespace

// One pass over the glyphs: the shadow, the outline or the letters themselves.
struct TextLayout::Layer {
    Vec2 offset{0, 0};
    float stroke = 0;
    std::optional<Color> color;  // empty: each letter's own

    Color ColorOf(const ShapedText::Glyph& glyph, const Color& plain) const {
        const Color own = glyph.color ? glyph.color->WithAlpha(glyph.color->a * plain.a) : plain;
        return color ? color->WithAlpha(color->a * own.a) : own;
    }
};

std::string EscapeRichText(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        escaped += byte;
        if (byte == '<') escaped += RichText::kEscape;
    }
    return escaped;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float maxWidth)
    : _shaped(ShapedText::Of(text, style.bold, style.richText)), _style(style) {
    BreakLines(style.wrap ? maxWidth + kWidthTolerance : kUnbounded);
    _size.y = _style.size * kLineHeight * (1 + _style.lineSpacing * static_cast<float>(_lines.size() - 1));
}

int TextLayout::missingGlyphs() const { return _shaped ? _shaped->missingGlyphs : 0; }

void TextLayout::BreakLines(float maxWidth) {
    const auto& glyphs = _shaped->glyphs;
    size_t first = 0, lastBreak = 0;
    float width = 0;
    for (size_t next = 0; next < glyphs.size();) {
        const ShapedText::Glyph& glyph = glyphs[next];
        width += glyph.advance * _style.size;
        const bool overflows = width > maxWidth && glyph.kind == Kind::Ink && glyph.advance > 0 && next > first;
        if (overflows) {
            if (lastBreak > first) next = lastBreak;  // otherwise the word is wider than the line and is cut
        } else {
            ++next;
            if (glyph.mayEndLine) lastBreak = next;
            if (glyph.kind != Kind::NewLine) continue;
        }
        AddLine(first, next);
        first = next;
        width = 0;
    }
    AddLine(first, glyphs.size());
}

void TextLayout::AddLine(size_t first, size_t end) {
    const auto& glyphs = _shaped->glyphs;
    // Spaces where a line was broken take no room; those at the text's end do, since a caret can stand after them.
    const bool broken = end < glyphs.size() || (end > first && glyphs[end - 1].kind == Kind::NewLine);
    while (broken && end > first && glyphs[end - 1].kind != Kind::Ink) --end;

    Line& line = _lines.emplace_back(first, end);
    for (size_t i = first; i < end; ++i) line.width += glyphs[i].advance * _style.size;
    _size.x = std::max(_size.x, line.width);
}

float TextLayout::LeftOf(const Line& line) const {
    if (_style.align == TextAlign::Left) return 0;
    return (_size.x - line.width) * (_style.align == TextAlign::Center ? 0.5f : 1.f);
}

float TextLayout::CaretX(size_t offset) const {
    if (_lines.empty()) return 0;
    const Line& line = _lines.front();
    float x = LeftOf(line);
    for (size_t i = line.first; i < line.end && _shaped->glyphs[i].sourceOffset < offset; ++i)
        x += _shaped->glyphs[i].advance * _style.size;
    return x;
}

size_t TextLayout::OffsetAt(float x) const {
    if (_lines.empty()) return 0;
    const Line& line = _lines.front();
    const auto& glyphs = _shaped->glyphs;
    float left = LeftOf(line);
    for (size_t i = line.first; i < line.end; ++i) {
        const float advance = glyphs[i].advance * _style.size;
        if (x < left + advance / 2) return glyphs[i].sourceOffset;
        left += advance;
    }
    return line.end < glyphs.size() ? glyphs[line.end].sourceOffset : _shaped->sourceLength;
}

std::vector<GlyphRun> TextLayout::Mesh(float pixelsPerUnit) const {
    std::vector<GlyphRun> runs;
    if (!_shaped || !(pixelsPerUnit > 0) || !(_style.size > 0)) return runs;
    // Beyond the largest glyphs that the cache makes, the quads are stretched.
    pixelsPerUnit = std::min(pixelsPerUnit, GlyphCache::kLargestSize / _style.size);

    const float stroke = _style.outline ? _style.outline->width : 0;
    if (_style.shadow) AddLayer({_style.shadow->offset, stroke, _style.shadow->color}, pixelsPerUnit, runs);
    if (stroke > 0) AddLayer({{0, 0}, stroke, _style.outline->color}, pixelsPerUnit, runs);
    AddLayer({}, pixelsPerUnit, runs);
    return runs;
}

void TextLayout::AddLayer(const Layer& layer, float pixelsPerUnit, std::vector<GlyphRun>& runs) const {
    const float em = _style.size * pixelsPerUnit;
    const int size = GlyphCache::SizeFor(em);
    const size_t firstOfLayer = runs.size();
    const Vec2 offset(std::round(layer.offset.x * pixelsPerUnit), std::round(layer.offset.y * pixelsPerUnit));
    // Capitals and digits sit in the middle of the line.
    float baseline = -em * (kLineHeight + Font::capHeight()) / 2;

    for (const Line& line : _lines) {
        float pen = LeftOf(line) * pixelsPerUnit;
        for (const auto& glyph : std::span(_shaped->glyphs).subspan(line.first, line.end - line.first)) {
            const Vec2 exact = Vec2(pen, baseline) + glyph.offset * em;
            pen += glyph.advance * em;
            if (glyph.kind != Kind::Ink) continue;

            const float shifts = size > kLargestShiftedSize || glyph.font->isIdeographic() ? 1 : kShiftsPerPixel;
            const float x = std::round(exact.x * shifts) / shifts;
            const auto& cell =
                GlyphCache::inst().Get(*glyph.font, {glyph.id, size, x - std::floor(x), layer.stroke * pixelsPerUnit});
            if (!cell.texture) continue;
            const Vec2 origin = Vec2(std::floor(x), std::round(exact.y)) + offset;
            const Rect area{(origin + cell.area.min) / pixelsPerUnit, (origin + cell.area.max) / pixelsPerUnit};
            QuadsFor(cell.texture, runs, firstOfLayer)
                .push_back(MakeQuad(area, cell.uv, PackColor(layer.ColorOf(glyph, _style.color))));
        }
        baseline -= em * kLineHeight * _style.lineSpacing;
    }
}

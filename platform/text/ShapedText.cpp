/*
 * Shapes a text once and caches the result under its content and flags. On a miss the source is
 * parsed, each character is given a font, line breaks are found over the whole text, and each
 * stretch of one font is shaped in turn. The cache and its key are static and unlocked, so calls
 * must not overlap.
 */
#include "platform/text/ShapedText.h"

#include <linebreak.h>

#include <string>
#include <unordered_map>

#include "platform/text/Font.h"
#include "platform/text/RichText.h"

namespace {

constexpr size_t kTextsPerGeneration = 2048;
constexpr char32_t kIdeographicSpace = 0x3000;

ShapedText::Kind KindOf(char32_t character) {
    if (character == '\n') return ShapedText::Kind::NewLine;
    return character == ' ' || character == kIdeographicSpace ? ShapedText::Kind::Space : ShapedText::Kind::Ink;
}

// For each character, whether a line may end after it.
std::vector<char> FindBreaks(const std::u32string& characters, bool chinese) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::vector<char> breaks(characters.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(characters.data()), characters.size(), chinese ? "zh" : "en",
                         breaks.data());
    // The library's codes are not yes-or-no values, so they are reduced to that here.
    for (char& kind : breaks) kind = kind == LINEBREAK_ALLOWBREAK || kind == LINEBREAK_MUSTBREAK;
    return breaks;
}

void AppendRun(ShapedText& shaped, const RichText& text, const Font& font, size_t first, size_t end,
               const std::vector<char>& breaks) {
    const auto run = font.Shape(text.characters, first, end - first);
    for (size_t i = 0; i < run.size(); ++i) {
        const Font::Glyph& glyph = run[i];
        const RichText::Look& look = text.looks[glyph.character];
        const ShapedText::Kind kind = KindOf(text.characters[glyph.character]);
        // The next glyph's first character marks where this one's characters end. With glyphs at
        // 4, 4 and 6, the first may not end a line, as its cluster goes on, and the second looks
        // up the break after character 5.
        const size_t next = i + 1 < run.size() ? run[i + 1].character : end;
        const float advance = kind == ShapedText::Kind::NewLine ? 0 : glyph.advance;
        shaped.glyphs.push_back({&font, glyph.id, look.offset, advance, glyph.offset, look.color, kind,
                                 next > glyph.character && breaks[next - 1]});
        // A font may well have no glyph for a line break, so only ink counts as missing.
        if (glyph.id == 0 && kind == ShapedText::Kind::Ink) ++shaped.missingGlyphs;
    }
}

ShapedText Shape(std::string_view source, bool bold, bool readTags) {
    ShapedText shaped{.sourceLength = source.size()};
    const RichText text = RichText::Parse(source, bold, readTags);
    const size_t count = text.characters.size();
    if (count == 0) return shaped;

    std::vector<const Font*> fonts(count);
    for (size_t i = 0; i < count; ++i) fonts[i] = &Font::For(text.characters[i], text.looks[i].bold);
    const auto breaks = FindBreaks(text.characters, std::ranges::any_of(fonts, &Font::isIdeographic));

    shaped.glyphs.reserve(count);
    // Fonts are compared by address, and colour doesn't split a run: fonts A A B A give 0-2, 2-3
    // and 3-4.
    for (size_t first = 0, end = 0; first < count; first = end) {
        while (end < count && fonts[end] == fonts[first]) ++end;
        AppendRun(shaped, text, *fonts[first], first, end, breaks);
    }
    return shaped;
}

}  // namespace

std::shared_ptr<const ShapedText> ShapedText::Of(std::string_view text, bool bold, bool readTags) {
    // A text that goes unused for a whole generation is forgotten.
    static std::unordered_map<std::string, std::shared_ptr<const ShapedText>> recent, older;
    static std::string key;
    // The flags always take the last two bytes, so different requests can't share a key.
    key.assign(text).append({static_cast<char>(bold), static_cast<char>(readTags)});
    if (const auto known = recent.find(key); known != recent.end()) return known->second;

    const auto old = older.find(key);
    auto shaped = old != older.end() ? old->second : std::make_shared<const ShapedText>(Shape(text, bold, readTags));
    // The result is already held in `shaped`, since this drops the old generation and leaves `old`
    // dangling. With 2048 texts in `recent`, they all become `older` and the new one starts an
    // empty map.
    if (recent.size() == kTextsPerGeneration) older = std::exchange(recent, {});
    return recent[key] = std::move(shaped);
}

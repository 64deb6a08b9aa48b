/*
 * Checks how text is measured, broken into lines and turned into textured quads. Expected widths
 * are mostly measured from other strings, so the tests hardly depend on the font's own numbers.
 * The helpers lay a text out and return its width, or its quads joined over all glyph runs in
 * drawing order. The last test watches the shared glyph cache from outside, through weak pointers
 * to its textures.
 */
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/text/GlyphCache.h"

namespace {

float Width(std::string_view text, const TextStyle& style = {}) { return TextLayout(text, style).size().x; }

std::vector<Quad> Quads(std::string_view text, const TextStyle& style = {}, float pixelsPerUnit = 1) {
    std::vector<Quad> quads;
    for (const GlyphRun& run : TextLayout(text, style).Mesh(pixelsPerUnit))
        quads.insert(quads.end(), run.quads.begin(), run.quads.end());
    return quads;
}

TEST(TextLayoutTest, BreaksLinesWhereAReaderWould) {
    // Room and widest line are given as texts whose widths are used. With no room at all, a line
    // still takes one character. "\r\n" is a single break, and a final break opens one more empty
    // line, which makes four in the sixth case. In the last case the full stop may not begin a
    // line, so the character before it moves down too.
    const struct {
        std::string_view text, room, widestLine;
        int lines;
    } cases[] = {{"", "m", "", 1},
                 {"one two", "one two", "one two", 1},
                 {"one two three", "one two thr", "one two", 2},
                 {"mmmmm", "mm", "mm", 3},
                 {"mm", "", "m", 2},
                 {"mm \r\n\nm\n", "mmmm", "mm", 4},
                 {"造成三点伤害", "造成三点", "造成三点", 2},
                 {"造成伤害。", "造成伤害", "造成伤", 2}};
    for (const auto& [text, room, widestLine, lines] : cases) {
        const TextLayout layout(text, {}, Width(room));
        EXPECT_EQ(layout.lineCount(), lines) << text;
        EXPECT_NEAR(layout.size().x, Width(widestLine), 0.5f) << text;
        EXPECT_FLOAT_EQ(layout.size().y, 24.f * lines) << text;
    }
    EXPECT_EQ(TextLayout("one two three", {.wrap = false}, 10).lineCount(), 1);
}

TEST(TextLayoutTest, TagsNestAndAnythingElseShowsAsItStands) {
    const auto quads = Quads("a<color=#ff0000>b<color=#00ff0080>c</color>d</color>e</color>");
    std::vector<uint32_t> colors;
    for (const Quad& quad : quads) colors.push_back(quad[0].color);
    // Packed colours hold alpha in the top byte and red in the lowest, so #00ff0080 becomes
    // 0x8000ff00. Closing a tag returns to the colour around it, and the final closing tag, which
    // matches nothing, draws no quad.
    EXPECT_EQ(colors, (std::vector<uint32_t>{0xffffffff, 0xff0000ff, 0x8000ff00, 0xff0000ff, 0xffffffff}));
    EXPECT_EQ(Width("<b>Bold</b>"), Width("Bold", {.bold = true}));
    EXPECT_NE(Width("<b>Bold</b>"), Width("Bold"));

    for (const std::string_view text : {"1 < 2 > 0", "<color=nope>", "<color=red", "<"})
        EXPECT_EQ(Width(text), Width(text, {.richText = false})) << text;
    const std::string typed = "<color=red>Eve</color><b>";
    // Escaped, the player's own tags show as letters and can't end the green around them.
    EXPECT_EQ(Width("<color=green>" + EscapeRichText(typed) + "</color>"), Width(typed, {.richText = false}));
}

TEST(TextLayoutTest, CountsMissingGlyphsAndSurvivesInvalidBytes) {
    EXPECT_EQ(TextLayout("Gold ×3 — “金币”…\n→ 100%", {}).missingGlyphs(), 0);
    EXPECT_EQ(TextLayout("a\U0001F600b", {}).missingGlyphs(), 1);
    // The stray byte becomes one replacement character, and the two bytes of the unfinished
    // sequence become one each. The literal is split so that the b isn't read as part of the hex
    // escape.
    EXPECT_EQ(Width("a\xff"
                    "b\xe4\xb8"),
              Width("a\uFFFDb\uFFFD\uFFFD"));
}

TEST(TextLayoutTest, TheCaretStandsBetweenCharacters) {
    const TextLayout layout("fi金 ", {.richText = false});
    float previous = -1;
    // Offsets count bytes: the Chinese character fills 2 to 4, so the caret has no place at 3 or
    // 4.
    for (const size_t offset : {0, 1, 2, 5, 6}) {
        const float x = layout.CaretX(offset);
        EXPECT_GT(x, previous);
        // A unit to either side of a caret leads back to it, even left of the first and right of
        // the last.
        EXPECT_EQ(layout.OffsetAt(x - 1), offset);
        EXPECT_EQ(layout.OffsetAt(x + 1), offset);
        previous = x;
    }
    EXPECT_EQ(previous, layout.size().x);
}

TEST(TextLayoutTest, DigitsAndCapitalsSitInTheMiddleOfTheLineOnWholePixels) {
    constexpr float kPixelsPerUnit = 1.5f;
    for (const Quad& quad : Quads("H1479", {.size = 40}, kPixelsPerUnit)) {
        // Corners 0 and 2 lie opposite each other, so their mean is the middle of the glyph. Y
        // runs downwards from 0 into negative numbers.
        EXPECT_NEAR((quad[0].position.y + quad[2].position.y) / 2, -24, 1.1f);
        const Vec2 pixel = quad[0].position * kPixelsPerUnit;
        EXPECT_NEAR(pixel.x, std::round(pixel.x), 1e-3f);
        EXPECT_NEAR(pixel.y, std::round(pixel.y), 1e-3f);
    }
}

TEST(TextLayoutTest, AlignsLinesAndLayersShadowOutlineAndLetters) {
    // Quad 3 is the single letter of the second line. Centred it stands under the second m above,
    // and aligned right under the third.
    EXPECT_NEAR(Quads("mmm\nm", {.align = TextAlign::Center})[3][0].position.x, Quads("mmm")[1][0].position.x, 1);
    EXPECT_NEAR(Quads("mmm\nm", {.align = TextAlign::Right})[3][0].position.x, Quads("mmm")[2][0].position.x, 1);

    const auto layers = Quads("H", {.outline = TextOutline{2, Color::red}, .shadow = TextShadow{{0, -3}}});
    ASSERT_EQ(layers.size(), 3u);
    // The layers come back to front. The shadow is the outlined shape moved down by 3, and the
    // outline starts 2 units left of the letter.
    EXPECT_EQ(layers[0][0].position, layers[1][0].position + Vec2(0, -3));
    EXPECT_EQ(layers[1][0].color, PackColor(Color::red));
    EXPECT_NEAR(layers[1][0].position.x, layers[2][0].position.x - 2, 1);
}

TEST(TextLayoutTest, TheGlyphCacheIsBoundedAndSparesPagesInUse) {
    const TextLayout layout("ABCDEFGHKMNOPQRUVWXYZ", {.size = 100});
    const std::vector<GlyphRun> kept = layout.Mesh(1);
    // Compared by owner, a page stays distinct after it has expired, even if a later one gets the
    // same address.
    std::set<std::weak_ptr<const Texture>, std::owner_less<>> pages;
    for (float scale = 1; scale < 3; scale += 0.002f)
        for (const GlyphRun& run : layout.Mesh(scale)) pages.insert(run.texture);

    const auto living = std::ranges::count_if(pages, [](const auto& page) { return !page.expired(); });
    EXPECT_GT(std::ssize(pages), living);
    // The runs in kept hold on to their textures, so each may keep one page alive beyond the
    // cache's own limit.
    EXPECT_LE(living, GlyphCache::kMostPages + std::ssize(kept));
    // About a thousand scales must share these few pages, so a page has to serve many sizes.
    EXPECT_LT(pages.size(), 12u);
}

}  // namespace

#include "platform/text/GlyphCache.h"

#include <cmath>

namespace {

// Clear pixels round each glyph and inside its quad: filtering and outline shaders read them in place of a neighbour.
constexpr int kMargin = 2;
constexpr float kStepsPerPixel = 4;
constexpr float kWidestStroke = 32;
// A step in size is at most this fraction of the size, which is too little to see.
constexpr int kSizeStepsPerOctave = 24;

uint64_t RoundToSteps(float& pixels) {
    const float steps = std::round(pixels * kStepsPerPixel);
    pixels = steps / kStepsPerPixel;
    return static_cast<uint64_t>(steps);
}

}  // namespace

GlyphCache& GlyphCache::inst() {
    static GlyphCache cache;
    return cache;
}

int GlyphCache::SizeFor(float pixels) {
    const float size = std::clamp(pixels, 1.f, static_cast<float>(kLargestSize));
    const float step = std::max(1.f, std::floor(size / kSizeStepsPerOctave));
    return std::min(kLargestSize, static_cast<int>(std::round(size / step) * step));
}

const GlyphCache::Cell& GlyphCache::Get(const Font& font, Font::Rendering rendering) {
    rendering.stroke = std::clamp(rendering.stroke, 0.f, kWidestStroke);
    const uint64_t key = static_cast<uint64_t>(rendering.glyph) << 32 | static_cast<uint64_t>(font.id()) << 24 |
                         static_cast<uint64_t>(rendering.size) << 16 | RoundToSteps(rendering.shift) << 8 |
                         RoundToSteps(rendering.stroke);
    if (const auto known = _cells.find(key); known != _cells.end()) return known->second;
    Cell cell = Store(font.Render(rendering, kMargin));
    return _cells[key] = std::move(cell);
}

GlyphCache::Cell GlyphCache::Store(Font::Picture picture) {
    const glm::ivec2 size = picture.coverage.size;
    if (size.x == 0 || std::max(size.x, size.y) > kPageSide) return {};
    auto place = _packer.Place(size);
    if (!place) {
        StartPage();
        place = _packer.Place(size);
    }
    _page->Paint(*place, [pixels = std::move(picture.coverage)]() mutable { return std::move(pixels); });

    // The quad keeps one pixel of the margin.
    constexpr int kInset = kMargin - 1;
    const glm::ivec2 shown = size - 2 * kInset;
    const Vec2 topLeft = picture.topLeft + glm::ivec2(kInset, -kInset);
    return {_page, _page->UvOf(*place + kInset, shown), {topLeft - Vec2(0, shown.y), topLeft + Vec2(shown.x, 0)}};
}

void GlyphCache::StartPage() {
    if (_pageCount == kMostPages) {
        _cells.clear();
        _pageCount = 0;
    }
    ++_pageCount;
    _page = std::make_shared<Texture>(glm::ivec2(kPageSide), Bitmap::Format::Coverage);
    _packer = ShelfPacker(kPageSide);
}

/*
 * Turns PNG bytes into sprites without decoding them at once. The size is read first, which is
 * enough to reserve a block on a shared page, or a texture of its own for a larger picture, and to
 * work out the texture coordinates. The decoding is queued as a painter on that texture. Pages are
 * held weakly here, so it is the sprites that keep a page alive.
 */
#include "platform/graphics/Sprite.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/graphics/ShelfPacker.h"
#include "platform/graphics/Texture.h"

namespace {

// Edge pixels are repeated this far, so that filtering never reaches a neighbour.
constexpr int kMargin = 2;
// Up to an icon's area. Anything larger, such as an animation's frame, would leave too much of a page empty.
constexpr int kLargestSharedArea = 160 * 160;
// Needed beside the area: a 1000 by 10 strip has a small area but would not fit across a page.
constexpr int kLongestSharedSide = 384;
// Many groups hold only a few sprites, so the first pages are small.
constexpr size_t kSmallPageCount = 3;
constexpr int kSmallPageSide = 528;  // four 128-pixel icons with their margins
constexpr int kPageSide = 2 * kSmallPageSide;

// `topLeft` is the corner of the whole cell; the picture itself starts `margin` pixels further in
// on both axes.
struct Place {
    std::shared_ptr<Texture> texture;
    glm::ivec2 topLeft{0, 0};
    int margin = 0;
};

struct Page {
    std::weak_ptr<Texture> texture;
    ShelfPacker packer;
};

bool SharesAPage(glm::ivec2 size) {
    return size.x * size.y <= kLargestSharedArea && std::max(size.x, size.y) <= kLongestSharedSide;
}

Place PlaceOnPage(const std::string& group, glm::ivec2 size) {
    static std::unordered_map<std::string, std::vector<Page>> pagesByGroup;
    auto& pages = pagesByGroup[group];
    // Dropping dead pages first means that lock() below finds a texture, and that only living
    // pages count towards the small ones.
    std::erase_if(pages, [](const Page& page) { return page.texture.expired(); });

    const glm::ivec2 cell = size + 2 * kMargin;
    for (Page& page : pages)
        if (const auto topLeft = page.packer.Place(cell)) return {page.texture.lock(), *topLeft, kMargin};

    // With 0, 1 or 2 living pages the new one has a side of 528, from then on 1056. The largest
    // cell side is 384 + 2 * 2 = 388, so an empty page has room for it.
    const int side = pages.size() < kSmallPageCount ? kSmallPageSide : kPageSide;
    const auto texture = std::make_shared<Texture>(glm::ivec2(side), Bitmap::Format::Rgba);
    return {texture, pages.emplace_back(texture, ShelfPacker(side)).packer.Place(cell).value(), kMargin};
}

// Runs inside a painter, so a picture that fails to decode is logged and replaced by a bitmap of
// the same size instead of stopping the upload.
Bitmap DecodeOrBlank(const std::string& png, const std::string& path) {
    try {
        Bitmap pixels = Bitmap::FromPng(png);
        pixels.Premultiply();
        return pixels;
    } catch (const std::exception& error) {
        Log::Error("can't decode picture {0}: {1}", path, error.what());
        return Bitmap(Bitmap::PngSize(png));
    }
}

SpritePtr MakeSprite(std::string png, float scale, Insets border, const std::string& group, const std::string& path) {
    // Written as a negation so that NaN is refused too.
    if (!(scale > 0)) throw std::runtime_error("a sprite's scale must be positive");
    const glm::ivec2 size = Bitmap::PngSize(png);
    const Place place =
        SharesAPage(size) ? PlaceOnPage(group, size) : Place{std::make_shared<Texture>(size, Bitmap::Format::Rgba)};
    // The painter runs later, so it owns its bytes and path. It paints from the cell's corner,
    // margin included, while `uv` below skips the margin: a cell at (132, 0) has its picture at
    // (134, 2).
    place.texture->Paint(place.topLeft, [png = std::move(png), path, margin = place.margin] {
        return margin > 0 ? DecodeOrBlank(png, path).Extruded(margin) : DecodeOrBlank(png, path);
    });
    const Rect uv = place.texture->UvOf(place.topLeft + place.margin, size);
    return std::make_shared<Sprite>(place.texture, uv, Vec2(size) / scale, border, path);
}

}  // namespace

SpritePtr Sprite::FromPng(std::string png, float scale, Insets border, const std::string& group) {
    return MakeSprite(std::move(png), scale, border, group, {});
}

// Empty metadata counts as an empty object, giving no border and a scale of 1. The bundle is the
// group, so sprites share pages only within their bundle.
SpritePtr Sprite::Decode(const AssetData& data) {
    const auto meta = data.meta.empty() ? nlohmann::json::object() : nlohmann::json::parse(data.meta);
    const auto [left, top, right, bottom] = meta.value("border", std::array<float, 4>{});
    return MakeSprite(data.bytes, meta.value("scale", 1.f), {left, top, right, bottom}, data.bundle, data.path);
}

const SpritePtr& Sprite::White() {
    static const SpritePtr white = [] {
        const auto texture = std::make_shared<Texture>(glm::ivec2(1), Bitmap::Format::Rgba);
        texture->Paint({0, 0}, [] {
            Bitmap pixel(glm::ivec2(1));
            std::ranges::fill(pixel.bytes, 255);
            return pixel;
        });
        return std::make_shared<Sprite>(texture, texture->UvOf({0, 0}, {1, 1}), Vec2(1));
    }();
    return white;
}

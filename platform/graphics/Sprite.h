// A picture to draw: a part of a texture, its natural size and its nine-slice border.
#pragma once

#include <memory>
#include <string>

#include "platform/base/Math.h"

struct AssetData;
struct Sprite;
class Texture;
using TexturePtr = std::shared_ptr<const Texture>;
using SpritePtr = std::shared_ptr<const Sprite>;

struct Sprite {
    TexturePtr texture;
    Rect uv;          // min is at the picture's bottom-left corner, max at its top-right
    Vec2 size{0, 0};  // in canvas units
    Insets border;    // in canvas units
    std::string path;

    // The texture coordinates of a point given as shares of the width and height, from the bottom-left corner.
    Vec2 UvAt(Vec2 share) const { return uv.min + uv.size() * share; }

    // `scale` is pixels to the unit. Small sprites of one `group` share atlas pages, which go with their last sprite.
    // The pixels are decoded when first drawn. Throws when `png` is not a whole PNG file.
    static SpritePtr FromPng(std::string png, float scale = 1, Insets border = {}, const std::string& group = {});
    static SpritePtr Decode(const AssetData& data);

    // Solid white, for plain boxes; the cheapest thing to draw.
    static const SpritePtr& White();
};

// The one shape that is drawn: four textured, coloured corners.
#pragma once

#include <array>
#include <cstdint>

#include "platform/base/Math.h"

// Red in the lowest byte, alpha in the highest; not premultiplied.
inline uint32_t PackColor(const Color& color) {
    const auto byte = [](float share) { return static_cast<uint32_t>(std::clamp(share, 0.f, 1.f) * 255.f + 0.5f); };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

inline Color UnpackColor(uint32_t packed) {
    const auto share = [packed](int shift) { return static_cast<float>(packed >> shift & 0xff) / 255.f; };
    return {share(0), share(8), share(16), share(24)};
}

// One packed colour tinted by another.
inline uint32_t MultiplyColors(uint32_t a, uint32_t b) {
    if (b == 0xffffffff) return a;
    const auto channel = [a, b](int shift) { return ((a >> shift & 0xff) * (b >> shift & 0xff) + 127) / 255 << shift; };
    return channel(0) | channel(8) | channel(16) | channel(24);
}

struct Vertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    Vec2 uv1{0, 0}, uv2{0, 0};  // free for effects
    uint32_t color = 0xffffffff;
};

// Bottom-left, top-left, top-right, bottom-right.
using Quad = std::array<Vertex, 4>;

inline Quad MakeQuad(const Rect& area, const Rect& uv, uint32_t color) {
    return {{{.position = area.min, .uv = uv.min, .color = color},
             {.position = {area.min.x, area.max.y}, .uv = {uv.min.x, uv.max.y}, .color = color},
             {.position = area.max, .uv = uv.max, .color = color},
             {.position = {area.max.x, area.min.y}, .uv = {uv.max.x, uv.min.y}, .color = color}}};
}

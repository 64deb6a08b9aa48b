/*
 * Parses hex colours, and maps rectangles through flat transforms and inverts them.
 */
#include "platform/base/Math.h"

#include <charconv>
#include <cmath>

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Every digit must be used up: "#12345g" stops at the g and fails.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Appends an opaque alpha: ff8000 becomes ff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Rect Transform::operator()(const Rect& rect) const {
    const Vec2 center = (*this)(rect.center());
    const Vec2 half = rect.size() * 0.5f;
    // A 4 by 2 rectangle turned by 90 degrees has half (2, 1) and reach (1, 2), so it becomes 2 by
    // 4.
    const Vec2 reach{std::abs(x.x * half.x) + std::abs(y.x * half.y), std::abs(x.y * half.x) + std::abs(y.y * half.y)};
    return {center - reach, center + reach};
}

Transform Transform::Inverse() const {
    const float area = determinant();
    // Rejects NaN, infinity and subnormal values as well as zero.
    if (!std::isnormal(area)) return {{0, 0}, {0, 0}, {0, 0}};
    Transform inverse{Vec2(y.y, -x.y) / area, Vec2(-y.x, x.x) / area};
    // Makes the old origin map to zero; the inverted axes must be set first.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

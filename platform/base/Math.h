// Points, rectangles, colours and flat transforms.
#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

using Vec2 = glm::vec2;

template <class T>
T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

// A sum or product worked out in 64 bits, brought back into an int at the nearer end of its range. The server's
// numbers may be any, and no count of them that a message can hold carries a 64-bit sum past its ends.
constexpr int Saturated(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// How full a bar is; one whose maximum is 0 is empty.
inline float Share(double value, double maximum) {
    return maximum > 0 ? static_cast<float>(std::clamp(value / maximum, 0.0, 1.0)) : 0.f;
}

// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).empty(); }
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

// Widths of the four sides of a box: padding, or the border of a nine-slice sprite.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
};

// Red, green, blue and alpha from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color white, black, red, green, clear;
    // "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;
};
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

// An affine map of the plane: the images of the two axes and of the origin.
struct Transform {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
    // The smallest rectangle that holds the mapped one.
    Rect operator()(const Rect& rect) const;
    Transform operator*(const Transform& inner) const {
        return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
    }
    float determinant() const { return x.x * y.y - x.y * y.x; }
    // A map that flattens the plane has no inverse; it gives one that sends every point to the origin.
    Transform Inverse() const;
    bool operator==(const Transform&) const = default;
};

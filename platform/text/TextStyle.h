// How a text looks. Lengths are in canvas units.
#pragma once

#include <optional>

#include "platform/base/Math.h"

enum class TextAlign { Left, Center, Right };

struct TextOutline {
    float width = 1.5f;
    Color color = Color::black;
    bool operator==(const TextOutline&) const = default;
};

struct TextShadow {
    Vec2 offset{0, -2};
    Color color{0, 0, 0, 0.6f};
    bool operator==(const TextShadow&) const = default;
};

struct TextStyle {
    float size = 20;
    bool bold = false;
    Color color = Color::white;  // its alpha also fades tagged colours, the outline and the shadow
    std::optional<TextOutline> outline;
    std::optional<TextShadow> shadow;
    float lineSpacing = 1;  // times the natural line height
    TextAlign align = TextAlign::Left;
    bool richText = true;  // read <color=#rrggbb[aa]>, <color=name> and <b>
    bool wrap = true;

    bool operator==(const TextStyle&) const = default;
};

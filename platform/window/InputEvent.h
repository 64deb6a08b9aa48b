// What the player and the system can do to the window. Positions are in pixels, y up; a finger is the pointer.
#pragma once

#include <string>
#include <variant>

#include "platform/base/Math.h"

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Paste, Copy, SelectAll };

namespace Input {

struct PointerMove {
    Vec2 position;
};
struct PointerDown {
    Vec2 position;
};
struct PointerUp {
    Vec2 position;
};
struct PointerLeft {};
struct Wheel {
    Vec2 notches;  // y is positive away from the player
};
struct KeyDown {
    Key key;
    bool shift = false;
};
struct Text {
    std::string text;
};
// What the input method is still composing; empty when it has finished or given up.
struct Composition {
    std::string text;
};
// The window was resized or uncovered and must be drawn again.
struct Resized {
    Vec2 size;
};
// The window was closed, or the process got SIGTERM or SIGINT.
struct Quit {};

}  // namespace Input

using InputEvent =
    std::variant<Input::PointerMove, Input::PointerDown, Input::PointerUp, Input::PointerLeft, Input::Wheel,
                 Input::KeyDown, Input::Text, Input::Composition, Input::Resized, Input::Quit>;

// The game's window and its OpenGL ES 2 context. One exists at a time; textures outlive it and serve the next.
#pragma once

#include <optional>
#include <string>

#include "platform/window/InputEvent.h"

struct SDL_Window;

struct WindowOptions {
    std::string title;
    Vec2 size{1280, 720};
    bool hidden = false;  // draws off screen and needs no display
};

// Where a window that would be `wanted` large opens in a display's usable area, both in screen points with y down:
// as large as wanted or, where that does not fit, the largest of the same shape that does; centred in the area.
Rect PlaceWindow(Vec2 wanted, const Rect& usable);

class Window {
public:
    // Throws std::runtime_error, with a line fit for the player, when there is no display or no OpenGL ES.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // The next waiting event, if any.
    std::optional<InputEvent> Poll();
    // In pixels.
    Vec2 drawableSize() const;
    // Shows what has been drawn.
    void Swap();

    // Keeps the screen saver away. It holds for the present window and later ones.
    static void SetNeverSleep(bool neverSleep);

private:
    SDL_Window* _window = nullptr;
};

// The system's clipboard, or one in memory while there is no window.
namespace Clipboard {
std::string Get();
void Set(const std::string& text);
}  // namespace Clipboard

// Typing, through the input method or the on-screen keyboard. Harmless while there is no window.
namespace TextInput {
// `field`, in pixels with y up, is where the input method shows its candidates.
void Start(const Rect& field);
void Stop();
}  // namespace TextInput

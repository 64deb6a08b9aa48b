/*
 * Opens the one window through SDL, gives it an OpenGL ES 2 context and turns what SDL reports
 * into InputEvents. The constructor starts video on first use, makes the window, then records it
 * in currentWindow, which the clipboard, typing and screen saver functions consult before they
 * touch SDL. Poll takes events from SDL's queue and passes them through the Translate overloads,
 * which convert positions to pixels with y up. The context and the screen saver wish outlive a
 * window and are applied to the next one.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <glm/common.hpp>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kSmallestWidth = 480, kSmallestHeight = 270;
constexpr int kQuitSignals[] = {SIGTERM, SIGINT};

// Null while no window is open. The constructor sets it after its last step that can throw, and
// the destructor clears it.
SDL_Window* currentWindow = nullptr;
// Made with the first window and kept for the process, so that textures stay valid from one window to the next.
SDL_GLContext context = nullptr;
bool neverSleep = false;
// Set writes it even while a window is open, so a text copied by the game can still be read after
// the window has gone.
std::string clipboardInMemory;
// Written by the signal handler and taken by Poll, hence atomic.
std::atomic<bool> quitSignalled = false;

// Call it straight after the SDL call that failed, since a later one may replace the error text.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

// A signal can interrupt the program anywhere, so the handler does no more than set a flag for
// Poll to find.
void OnQuitSignal(int) { quitSignalled = true; }

// Without a display SDL falls back on drivers that show nothing, and the game would run unseen.
bool FellBackToNoDisplay() {
    // SDL gives a null name until video is initialised, so this may be asked only after
    // SDL_InitSubSystem has succeeded.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A driver named in the hint was asked for and is accepted. That is how a hidden window gets
    // past this check with "offscreen".
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(wanted && *wanted);
}

// Does its work once; while video is up, further calls return at once. The hints about drivers and
// signals must come before SDL_InitSubSystem, which reads them.
void StartVideo(bool hidden) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    // SDL would otherwise install its own handlers for SIGINT and SIGTERM, which OnQuitSignal is
    // to receive.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Touches arrive as left button mouse events, so Translate needs no cases for fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Wayland cannot be there without one of these, and its library would say so on standard error when tried.
    if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    // The override priority is needed because an SDL_VIDEODRIVER in the environment beats a hint
    // of normal priority.
    if (hidden) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open the window on");
    if (FellBackToNoDisplay()) {
        // Shut down again, or SDL_WasInit would let the next attempt pass with the driver that
        // shows nothing.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open the window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Held here, or SDL would unload the driver, and the context with it, along with the last window.
    if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("OpenGL ES 2 is not available");
}

// At least 1 by 1, because callers divide by the result.
Vec2 SizeInPoints(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

Vec2 SizeInPixels(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

// SDL counts in points from the top left. In a window of 1280x720 points and 2560x1440 pixels,
// (100, 20) becomes (100, 700) in points with y up, then (200, 1400) in pixels.
Vec2 PointerAt(SDL_Window* window, int x, int y) {
    const Vec2 points = SizeInPoints(window);
    return Vec2(x, points.y - static_cast<float>(y)) * (SizeInPixels(window) / points);
}

// Gives nothing for keys that merely type a letter; their text arrives separately as
// SDL_TEXTINPUT. Paste is Ctrl+V, Cmd+V or Shift+Insert.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
    // Some layouts report AltGr, which types letters, as Ctrl with Alt.
    const bool command = (key.mod & (KMOD_CTRL | KMOD_GUI)) && !(key.mod & KMOD_ALT);
    const auto when = [](bool held, Key meaning) { return held ? std::optional(meaning) : std::nullopt; };
    switch (key.sym) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        // The back button of Android.
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_INSERT: return when(key.mod & KMOD_SHIFT, Key::Paste);
        case SDLK_v: return when(command, Key::Paste);
        case SDLK_c: return when(command, Key::Copy);
        case SDLK_a: return when(command, Key::SelectAll);
        default: return std::nullopt;
    }
}

std::optional<InputEvent> Translate(SDL_Window* window, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_LEAVE: return Input::PointerLeft{};
        case SDL_WINDOWEVENT_EXPOSED:
        // SIZE_CHANGED also comes when the program itself sets the size, which
        // SDL_WINDOWEVENT_RESIZED does not.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Input::Resized{SizeInPixels(window)};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> Translate(SDL_Window* window, const SDL_MouseButtonEvent& event) {
    // Applies to press and release alike, so no release of another button is taken for the end of
    // a left click.
    if (event.button != SDL_BUTTON_LEFT) return std::nullopt;
    const Vec2 position = PointerAt(window, event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) return Input::PointerDown{position};
    return Input::PointerUp{position};
}

std::optional<InputEvent> Translate(SDL_Window* window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Input::Quit{};
        case SDL_WINDOWEVENT: return Translate(window, event.window);
        case SDL_MOUSEMOTION: return Input::PointerMove{PointerAt(window, event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return Translate(window, event.button);
        case SDL_MOUSEWHEEL: return Input::Wheel{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_TEXTINPUT: return Input::Text{event.text.text};
        case SDL_TEXTEDITING: return Input::Composition{event.edit.text};
        // SDL repeats this event while a key is held, and the repeats are passed on, so a held
        // Backspace goes on deleting.
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key.keysym))
                return Input::KeyDown{*key, (event.key.keysym.mod & KMOD_SHIFT) != 0};
            return std::nullopt;
        default: return std::nullopt;
    }
}

Rect RectOf(const SDL_Rect& rect) { return {Vec2(rect.x, rect.y), Vec2(rect.x + rect.w, rect.y + rect.h)}; }

// The part of the first display that panels and docks leave free; empty when the system does not tell.
Rect UsableArea() {
    SDL_Rect usable;
    return SDL_GetDisplayUsableBounds(0, &usable) == 0 ? RectOf(usable) : Rect{};
}

// The window's frame must fit as well: its inside goes where the area less the frame leaves room.
void FitOnScreen(SDL_Window* window, Vec2 wanted, Rect usable) {
    int top = 0, left = 0, bottom = 0, right = 0;
    // Where the system cannot tell the size of the frame, the area is used whole.
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
        usable.min += Vec2(left, top);
        usable.max -= Vec2(right, bottom);
    }
    if (usable.empty()) return;
    const Rect place = PlaceWindow(wanted, usable);
    const glm::ivec2 at(place.min), size(place.size());
    SDL_SetWindowSize(window, size.x, size.y);
    SDL_SetWindowPosition(window, at.x, at.y);
}

}  // namespace

// For 1280x720 wanted in an area from (0, 0) to (1024, 768), the scale is min(1, 0.8, 1.07) = 0.8.
// The size becomes 1024x576 and the corner (0, 96), half of the 192 left over in height.
Rect PlaceWindow(Vec2 wanted, const Rect& usable) {
    const Vec2 room = usable.size();
    const float scale = std::min({1.f, room.x / wanted.x, room.y / wanted.y});
    // The outer min keeps rounding from making the window larger than the room.
    const Vec2 size = glm::min(glm::round(wanted * scale), room);
    const Vec2 at = glm::floor(usable.min + (room - size) * 0.5f);
    return {at, at + size};
}

Window::Window(const WindowOptions& options) {
    if (currentWindow) throw std::logic_error("there is a window already");
    StartVideo(options.hidden);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    const Rect usable = options.hidden ? Rect{} : UsableArea();
    // A first estimate, as the frame cannot be measured before the window exists. FitOnScreen
    // corrects it afterwards.
    const glm::ivec2 size(usable.empty() ? options.size : PlaceWindow(options.size, usable).size());
    _window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!_window) Fail("can't open the window");
    if (!context) context = SDL_GL_CreateContext(_window);
    // A context kept from an earlier window has to be bound to this one before anything can be
    // drawn.
    if (!context || SDL_GL_MakeCurrent(_window, context) != 0) {
        // Copied before the window is destroyed, which may change SDL's error. The destructor does
        // not run when a constructor throws, so the window is destroyed here.
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(_window);
        throw std::runtime_error("OpenGL ES 2 is not available (" + reason + ")");
    }

    currentWindow = _window;
    // Applies a wish expressed before this window was opened; currentWindow must be set by now, or
    // the call would just store it.
    SetNeverSleep(neverSleep);
    // SDL may switch text input on by itself when video starts; here typing waits for
    // TextInput::Start.
    SDL_StopTextInput();
    // A hidden window is not placed, does not wait for the display's refresh and leaves the signal
    // handlers as they were.
    if (options.hidden) return;
    if (!usable.empty()) FitOnScreen(_window, options.size, usable);
    SDL_SetWindowMinimumSize(_window, kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    for (const int number : kQuitSignals) std::signal(number, OnQuitSignal);
}

Window::~Window() {
    // std::signal reveals the present handler only by replacing it. If that was not OnQuitSignal,
    // as after a hidden window or when other code has installed its own, it is put back.
    for (const int number : kQuitSignals)
        if (const auto handler = std::signal(number, SIG_DFL); handler != OnQuitSignal) std::signal(number, handler);
    currentWindow = nullptr;
    // Releases the context from the window without deleting it, since the next window takes it
    // over.
    SDL_GL_MakeCurrent(_window, nullptr);
    SDL_DestroyWindow(_window);
}

// Events without a translation are skipped, so an empty result means that the queue is drained,
// not that one event was of no interest. A signal goes ahead of the queue, and taking it clears
// the flag, so it is reported once.
std::optional<InputEvent> Window::Poll() {
    if (quitSignalled.exchange(false)) return Input::Quit{};
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (auto input = Translate(_window, event)) return input;
    return std::nullopt;
}

Vec2 Window::drawableSize() const { return SizeInPixels(_window); }

void Window::Swap() { SDL_GL_SwapWindow(_window); }

void Window::SetNeverSleep(bool never) {
    neverSleep = never;
    if (currentWindow) neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

std::string Clipboard::Get() {
    if (!currentWindow) return clipboardInMemory;
    // SDL allocates the text and leaves it to the caller to release with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::Set(const std::string& text) {
    clipboardInMemory = text;
    if (currentWindow) SDL_SetClipboardText(text.c_str());
}

void TextInput::Start(const Rect& field) {
    if (!currentWindow) return;
    const Vec2 pixels = SizeInPixels(currentWindow);
    const Vec2 toPoints = SizeInPoints(currentWindow) / pixels;
    // The reverse of PointerAt: the field's upper edge, max.y, becomes the top of SDL's rectangle.
    // With two pixels to a point and a height of 1440 pixels, a field from (200, 1300) to (600,
    // 1400) lands at (100, 20) with size 200x50.
    const glm::ivec2 topLeft(Vec2(field.min.x, pixels.y - field.max.y) * toPoints), size(field.size() * toPoints);
    const SDL_Rect area{topLeft.x, topLeft.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void TextInput::Stop() {
    if (currentWindow) SDL_StopTextInput();
}

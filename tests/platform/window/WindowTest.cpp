/*
 * Checks how SDL events become the program's own input, where a window is placed, and how start-up
 * and quitting behave. The input test pushes raw SDL events and reads them back through Poll. The
 * tests that depend on the video driver run in child processes, which report by exit code and by
 * what they write to stderr.
 */
#include "platform/window/Window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// Takes all the waiting events, as a frame does.
template <class Kind>
std::optional<Kind> First(Window& window) {
    std::optional<Kind> first;
    // Goes on after a match, so nothing is left over for the next call.
    while (const auto event = window.Poll())
        if (const auto* wanted = std::get_if<Kind>(&*event); wanted && !first) first = *wanted;
    return first;
}

// SDL_Event is a union whose members all begin with the type, so callers can fill in just the
// member they need.
void Push(SDL_Event event) { SDL_PushEvent(&event); }

TEST(WindowTest, ThePointerCountsUpwardsAndShortcutsNeedControl) {
    Window window({.size = {200, 100}, .hidden = true});
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 1, .y = 1}});
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 30, .y = 10}});
    // The right button's press is not reported as PointerDown. SDL counts y from the top, so 10 in
    // a window 100 high becomes 90.
    EXPECT_EQ(First<Input::PointerDown>(window).value().position, Vec2(30, 90));

    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_c}}});
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    // The c without Control gives no KeyDown, so the first one is the paste.
    EXPECT_EQ(First<Input::KeyDown>(window).value().key, Key::Paste);
}

TEST(WindowTest, AWindowOpensCentredInTheUsableAreaAndShrinksToFitKeepingItsShape) {
    const struct {
        Rect usable, placed;
    } cases[] = {
        {{{0, 0}, {1920, 1040}}, {{320, 160}, {1600, 880}}},       // room enough
        {{{0, 0}, {1024, 768}}, {{0, 96}, {1024, 672}}},           // too narrow
        {{{0, 28}, {1366, 740}}, {{50, 28}, {1316, 740}}},         // too low, under a panel
        {{{1920, 30}, {3840, 1080}}, {{2240, 195}, {3520, 915}}},  // on a second display
    };
    for (const auto& [usable, placed] : cases) {
        // In the second case 1280 shrinks to 1024, so 720 becomes 576, and the 192 left of the
        // height is split into 96 above and below. In the third the height of 712 decides, which
        // makes the width 1266.
        const Rect place = PlaceWindow({1280, 720}, usable);
        EXPECT_EQ(place.min, placed.min) << usable.max.x;
        EXPECT_EQ(place.max, placed.max) << usable.max.x;
    }
}

// A process chooses its video driver once, so these run in a fresh one.
class WindowDeathTest : public testing::Test {
    // This style runs the test program anew for the child instead of going on from a fork.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

[[noreturn]] void OpenWithoutADisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    try {
        const Window window({});
    } catch (const std::runtime_error& error) {
        // EXPECT_EXIT matches its pattern against stderr, so the message has to go there.
        std::fputs(error.what(), stderr);
        std::_Exit(1);
    }
    std::_Exit(0);
}

[[noreturn]] void QuitOnASignal() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window({.size = {64, 64}});
    // Raised only once the window exists: by default the signal would end the process, and the
    // exit code would not be 0.
    std::raise(SIGTERM);
    std::_Exit(First<Input::Quit>(window) ? 0 : 1);
}

TEST_F(WindowDeathTest, NoDisplayIsAnErrorAndNotAnUnseenWindow) {
    if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "this machine can draw on its console";
    EXPECT_EXIT(OpenWithoutADisplay(), testing::ExitedWithCode(1), "no display");
}

TEST_F(WindowDeathTest, SigtermAsksToQuit) { EXPECT_EXIT(QuitOnASignal(), testing::ExitedWithCode(0), ""); }

}  // namespace

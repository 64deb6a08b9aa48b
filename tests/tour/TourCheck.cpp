// Runs after the screen tour, and fails for a screen of which it left no fresh picture.
#include <gtest/gtest.h>

#include "platform/storage/Application.h"
#include "tests/support/ScreenClasses.h"
#include "tests/support/Screenshot.h"

TEST(ScreenTour, VisitsEveryScreen) {
    // It closes itself as it opens, so there is nothing to see.
    constexpr std::string_view kNeverShown = "PanelGM";
    const auto built = last_write_time(Application::ProgramFolder() / "velmora-tests");
    for (const char* language : {"en", "zh"})
        for (const std::string& screen : ScreenClasses()) {
            const auto picture = ScreensFolder() / language / (screen + ".png");
            EXPECT_TRUE(screen == kNeverShown || (exists(picture) && last_write_time(picture) >= built))
                << "the tour wrote no " << picture;
        }
}

// The screen tour: each stop plays its way to a screen, once in each language, and takes its picture.
//
//     TEST_P(ScreenTour, Mail) {
//         SignIn();
//         Click("PanelMain/btnMail");
//         Snap("PanelMail");
//     }
//
// A feature whose stops share helpers derives a fixture of its own, and writes IN_BOTH_LANGUAGES(MailTour) once.
#pragma once

#include "tests/support/GameTest.h"

class ScreenTour : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    ScreenTour() { options.language = GetParam(); }

    // Writes build/screens/<en|zh>/<name>.png, and fails on a text that overflows. `name` is that of a screen or a view
    // that is shown; a further picture of it adds a word after a hyphen: "PanelLogin-begin".
    void Snap(const std::string& name);
};

#define IN_BOTH_LANGUAGES(Fixture) \
    INSTANTIATE_TEST_SUITE_P(, Fixture, testing::Values("en", "zh"), [](const auto& stop) { return stop.param; })

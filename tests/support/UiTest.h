// The fixture of tests that need a scene and the built assets, but no game. An error line in the log fails the test.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/Player.h"

class UiTest : public testing::Test, public Player {
protected:
    UiTest();
    ~UiTest() override;

    // Makes a template written in the test, and steps a frame.
    Node& Show(std::string_view xml);
    // Lets things come to rest, checks how the scene reads and writes build/screens/<name>.png.
    void SavePicture(const std::string& name);

    // Take() the errors and missing assets that a test expects.
    LogCapture log;
};

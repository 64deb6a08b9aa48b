/*
 * Checks that preferences survive from one object to the next through their JSON file. Each test
 * has its own temporary folder, and a second Preferences on the same path stands for the next
 * launch. Damaged and unwritable files must be logged without losing the new value.
 */
#include "platform/storage/Preferences.h"

#include <gtest/gtest.h>

#include "platform/storage/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

class PreferencesTest : public testing::Test {
protected:
    LogCapture log;
    TempFolder folder;
    std::filesystem::path file = folder / "data/prefs.json";
};

TEST_F(PreferencesTest, EveryChangeIsThereAtTheNextLaunch) {
    Preferences first(file);
    first.SetInt("volume", -7);
    first.SetString("name", "旅人 \"x\"\xff");
    first.SetInt("gone", 1);
    first.Delete("gone");

    const Preferences next(file);
    EXPECT_EQ(next.GetInt("volume"), -7);
    EXPECT_EQ(next.GetString("name"), "旅人 \"x\"\uFFFD");
    // The stored value is a string, so the caller's default comes back.
    EXPECT_EQ(next.GetInt("name", 5), 5);
    EXPECT_FALSE(next.Has("gone"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferencesTest, ACorruptFileIsSetAsideAndLogged) {
    // An object cut short, an empty file, and valid JSON that is not an object.
    for (const std::string content : {"{\"volume\": 3", "", "[1]"}) {
        Files::WriteAtomically(file, content);
        Preferences(file).SetInt("fresh", 1);
        EXPECT_EQ(log.Take("corrupt"), 1);
        EXPECT_EQ(Files::Read(folder / "data/prefs.json.corrupt"), content);
        EXPECT_EQ(Preferences(file).GetInt("fresh"), 1);
    }
}

TEST_F(PreferencesTest, AFileThatCannotBeWrittenIsLoggedAndTheValueKept) {
    Files::WriteAtomically(folder / "data", "a file where the folder should be");
    Preferences preferences(file);
    preferences.SetInt("volume", 3);
    EXPECT_EQ(preferences.GetInt("volume"), 3);
    EXPECT_TRUE(log.Has("can't write"));
}

}  // namespace

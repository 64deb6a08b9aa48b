/*
 * Plays the mercenary panel in its two roles: the roster opened from the main screen, where
 * mercenaries are trained, and the picker opened for a hero or with a callback, where one is
 * chosen to go along. Hiring and training go through the server, so the tests wait for the screen
 * to follow, while refusals for lack of money show up at once as toasts. Hire shortens the setup
 * by writing a mercenary straight into the stored player.
 */
#include "game/tables/Text.h"
#include "tests/support/ScreenTour.h"

using namespace player;

namespace {

// Adds the mercenary if the player has none with that id, then sets the level. Calling it again
// for the same id just replaces the level.
void Hire(Server::Session& session, int mercenaryId, int level) {
    Server::FindOrAddById(session.Edit<PlayerInfo>().mutable_employees(), mercenaryId).set_level(level);
}

using Mercenaries = GameTest;

TEST_F(Mercenaries, OneIsHiredAndTakenAlong) {
    SignInWith({.gold = 500});
    Click("PanelMain/btnProfession");
    Click("PanelHeroInfo/btnEmployeeAdd");
    // The second mercenary costs more than the 500 gold at hand, so the purchase is refused and
    // its panel stays open until it is closed by hand. The first one is within reach.
    Click("mercenary[1]/btnAdd");
    Click("PanelEmployeeUnlock/btnUnlock");
    EXPECT_TRUE(SawToast(Text::NeedMoreGold));
    Click("PanelEmployeeUnlock/btnClose");

    Click("mercenary[0]/btnAdd");
    Click("PanelEmployeeUnlock/btnUnlock");
    WaitUntilGone("PanelEmployeeUnlock");
    Click("mercenary[0]");
    // The panel was opened from a hero, so confirming assigns the mercenary to that hero and
    // closes the panel.
    Click("PanelEmployee/btnSure");
    WaitFor("PanelHeroInfo/btnEmployee");
    EXPECT_FALSE(IsOpen("PanelEmployee"));
    EXPECT_EQ(Stored<PlayerInfo>().heroes(0).employee(), 101);
}

TEST_F(Mercenaries, TrainingKeepsTheSelectionAndEndsAtTheTopLevel) {
    Arrange([](Server::Session& session) { Hire(session, 102, 4); });
    SignInWith({.mercenaryCoins = 9});
    Click("PanelMain/btnEmployee");
    Click("mercenary[1]");
    // Level 4 asks for 10 coins and the player has 9, one short, so the first press must fail.
    EXPECT_EQ(TextOf("textUpgradeCost"), "9/10");
    Click("PanelEmployee/btnUpgrade");
    EXPECT_TRUE(SawToast(Text::NotEnoughMercenaryCoins));

    SetBalance(Server::Currency::MercenaryCoin, 50);
    Click("PanelEmployee/btnUpgrade");
    WaitUntil([&] { return TextOf("PanelEmployee/textLevel") == "Lv5"; });
    // The mercenary is still selected after the update, and the numeral in the name follows the
    // level, 5 as "V". Level 5 is the top, so the price disappears and the button turns grey.
    EXPECT_EQ(TextOf("PanelEmployee/detail/textName"), "Herbalist V");
    EXPECT_FALSE(IsShown("textUpgradeCost"));
    EXPECT_TRUE(NodeAt("PanelEmployee/btnUpgrade").grey());
}

TEST_F(Mercenaries, ALockedOneCannotBeChosenAndNamesWhatItNeeds) {
    SignIn();
    // A callback that fails the test when it is called: neither the click on the locked mercenary
    // nor btnAlone may report a choice.
    Open("PanelEmployee", {std::function<void(int)>([](int) { ADD_FAILURE(); })});
    Click("mercenary[4]");
    EXPECT_FALSE(IsShown("btnSure"));
    // MatchesRegex has to match the whole text, so the two requirements stand on two lines in this
    // order. The wildcards leave room for whatever comes before the names.
    EXPECT_THAT(TextOf("PanelTipsSimple/textDesc"), testing::MatchesRegex("Build:.*Bonfire Camp\nHire:.*Squire"));
    Click("btnAlone");
    EXPECT_FALSE(IsOpen("PanelEmployee"));
}

TEST_P(ScreenTour, Mercenaries) {
    Arrange([](Server::Session& session) {
        // These buildings and the hires below let the fifth mercenary be hired, so its btnAdd can
        // be pressed; for a new player it is locked.
        for (const int building : {102, 103})
            Server::FindOrAddById(session.Edit<PlayerInfo>().mutable_buildings(), building).set_level(1);
        for (const int mercenary : {101, 102, 104}) Hire(session, mercenary, 3);
    });
    SignInWith({.gold = 4200, .mercenaryCoins = 35});
    Click("PanelMain/btnEmployee");
    Click("mercenary[3]");
    Snap("PanelEmployee");
    Click("mercenary[4]/btnAdd");
    Snap("PanelEmployeeUnlock");
    Click("PanelEmployeeUnlock/btnClose");
    // Opening the panel again with a callback that does nothing gives the picker's look for the
    // last picture.
    Open("PanelEmployee", {std::function<void(int)>([](int) {})});
    Hover("mercenary[6]");
    Snap("PanelEmployee-picker");
}

}  // namespace

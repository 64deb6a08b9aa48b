/*
 * Covers buying rune boxes, opening them and the reveal that leads to the list of runes won.
 * Prices are taken from PackConfig, and the player's gold is set as a multiple of them, so the
 * tests stand exactly on the border between enough and too little. The reveal is followed frame by
 * frame, or skipped through by waiting for PanelRuneGet. Server messages are also pushed directly,
 * to bring about purse changes and reveals that no press on the screen caused.
 */
#include "game/tables/PackConfig.h"
#include "game/tables/Text.h"
#include "platform/graphics/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/support/RuneFixtures.h"
#include "tests/support/ScreenTour.h"

using namespace player;
using namespace RuneId;
using testing::ElementsAre;

namespace {

class RuneBoxes : public GameTest {
protected:
    // Sprites are compared by pointer, so a match with PictureOfBox means that both images show
    // the same loaded sprite, not merely a similar one.
    static SpritePtr RevealedPicture() { return Get<Image>("boxLight/icon").sprite(); }
    static SpritePtr PictureOfBox(int index) { return Get<Image>(Format("boxList/box[{0}]/icon", index)).sprite(); }
};

// Walks the count and the purse through the cases in which the price is or is not worked out
// again. The colour of textDiamond is the witness: red means too expensive when last worked out.
TEST_F(RuneBoxes, BuyingShowsThePriceAndReportsEveryPress) {
    // The gold for signing in is computed from PackConfig, so the game has to be launched first
    // for the table to be loaded.
    Launch();
    SignInWith({.gold = 3 * PackConfig::GetItem(101)->ke});
    Click("PanelMain/btnRuneBox");
    Click("PanelRuneBox/box[0]");
    EXPECT_TRUE(SawToast(Text::NoRuneBox));
    EXPECT_EQ(Get<Label>("box[0]/textOwned").color(), Color::red);

    Click("PanelRuneBox/btnBuy");
    EXPECT_EQ(TextOf("PanelRuneBoxBuy/textName"), PackConfig::GetItem(104)->name);
    const std::string thirdLine = TextOf("PanelRuneBoxBuy/textDesc[2]");
    EXPECT_FALSE(thirdLine.empty());
    // The count starts at 1 and minus cannot go below it, so it runs 1, 1, 2, 3. Three of box 104
    // cost more than the gold for three of box 101.
    for (const char* step : {"btnSub", "btnAdd", "btnAdd"}) Click(Format("PanelRuneBoxBuy/{0}", step));
    EXPECT_EQ(Get<Label>("PanelRuneBoxBuy/textDiamond").color(), Color::red);
    Click("PanelRuneBoxBuy/btnBuy");
    EXPECT_TRUE(SawToast(Text::CannotAfford));
    // The press is reported although the purchase was refused.
    EXPECT_TRUE(ReportedToBoth("act_buy_deluxechest"));

    // Box 101 has two lines of its own; the third line still reads as the box chosen before.
    Click("PanelRuneBoxBuy/box[0]");
    // The count of 3 survives the change of box. The price now equals the purse exactly, and that
    // still counts as affordable.
    EXPECT_EQ(TextOf("PanelRuneBoxBuy/textDiamond"), std::to_string(3 * PackConfig::GetItem(101)->ke));
    EXPECT_NE(Get<Label>("PanelRuneBoxBuy/textDiamond").color(), Color::red);
    EXPECT_EQ(TextOf("PanelRuneBoxBuy/textDesc[2]"), thirdLine);
    Click("PanelRuneBoxBuy/btnBuy");
    WaitUntil([&] { return TextOf("PanelRuneBox/box[0]/textOwned") == "3"; });
    EXPECT_EQ(Get<Label>("box[0]/textOwned").color(), Color::green);
    EXPECT_EQ(TextOf("PanelRuneBoxBuy/textBalance"), "0");

    // The price is worked out when the count changes, not when the purse does.
    EXPECT_NE(Get<Label>("PanelRuneBoxBuy/textDiamond").color(), Color::red);
    // Down to a count of 2. The change works the price out against the empty purse, and only now
    // does it turn red.
    Click("PanelRuneBoxBuy/btnSub");
    EXPECT_EQ(TextOf("PanelRuneBoxBuy/textDiamond"), std::to_string(2 * PackConfig::GetItem(101)->ke));
    EXPECT_EQ(Get<Label>("PanelRuneBoxBuy/textDiamond").color(), Color::red);

    // Minus at a count of one changes no count, so the price is not worked out again.
    Push<S2CUpdatePlayerCoin>(Format("gold: {0}", PackConfig::GetItem(101)->ke));
    // From 2 to 1 the count does change, so the price is worked out against the gold for exactly
    // one box and loses its red.
    Click("PanelRuneBoxBuy/btnSub");
    EXPECT_NE(Get<Label>("PanelRuneBoxBuy/textDiamond").color(), Color::red);
    // An empty message carries the default of 0 for gold, so the purse is empty again while the
    // price keeps its colour.
    Push<S2CUpdatePlayerCoin>();
    Click("PanelRuneBoxBuy/btnSub");
    EXPECT_EQ(TextOf("PanelRuneBoxBuy/textCount"), "1");
    EXPECT_NE(Get<Label>("PanelRuneBoxBuy/textDiamond").color(), Color::red);
    Click("PanelRuneBoxBuy/btnAdd");
    EXPECT_EQ(Get<Label>("PanelRuneBoxBuy/textDiamond").color(), Color::red);
}

TEST_F(RuneBoxes, OpeningAllRevealsTheBestBoxWithARisingLight) {
    Arrange([](Server::Session& session) {
        // The better box is granted first and in the smaller number, so neither the order nor the
        // count can explain why its picture is the one revealed.
        GrantBox(session, 103, 1);
        GrantBox(session, 101, 2);
    });
    SignIn();
    Click("PanelMain/btnRuneBox");
    Click("btnOpen");
    WaitFor("boxLight");
    // Boxes are listed from id 101 on, so index 2 is box 103.
    EXPECT_EQ(RevealedPicture(), PictureOfBox(2));
    EXPECT_FALSE(CanReach("btnOpen"));

    int frames = 0;
    // The limit makes a reveal that never ends fail the check below instead of hanging the test.
    for (; !IsOpen("PanelRuneGet") && frames < 200; ++frames) Step();
    // Two seconds, turned into frames, plus 30 frames of light. With frames of 1/50 second that
    // would be 100 + 30 = 130; the tolerance of 3 covers the frames around the changes.
    EXPECT_NEAR(frames, 2 / kFrame + 30, 3);
    // The light rises in steps of 1/30 that start at 0, so the thirtieth and last frame leaves it
    // at 29/30 and not at 1.
    EXPECT_FLOAT_EQ(Get<Image>("boxLight/icon").material()->GetFloat("_Lerp"), 29.f / 30);
    EXPECT_TRUE(Heard("Open treasure box") && Heard("runeopen"));
}

TEST_F(RuneBoxes, RevealsThatOverlapAndNameNoBoxStillListEveryRune) {
    SignIn();
    Click("PanelMain/btnRuneBox");
    const SpritePtr picture = RevealedPicture();
    // Two results arrive back to back and name no box. The picture must stay as it was, and the
    // second result must not replace the runes of the first.
    Push(MakeMessage<S2COpenRuneBox>(std::vector<int>{LesserMight, LesserWarding}));
    Push(MakeMessage<S2COpenRuneBox>(std::vector<int>{Bulwark, LesserMight}));
    EXPECT_EQ(RevealedPicture(), picture);
    WaitFor("PanelRuneGet");
    // Texts come in threes: rarity, number, name. Lesser Might was in both results and is added up
    // to x2; the rarer Bulwark stands first.
    EXPECT_THAT(TextsOf("PanelRuneGet/runeList"),
                ElementsAre("R", "x1", "Bulwark", "N", "x1", "Lesser Warding", "N", "x2", "Lesser Might"));
}

TEST_P(ScreenTour, RuneBoxes) {
    Arrange([](Server::Session& session) {
        GrantBox(session, 101, 2);
        GrantBox(session, 104, 1);
    });
    SignInWith({.gold = 12'400});
    Click("PanelMain/btnRuneBox");
    Snap("PanelRuneBox");
    Click("PanelRuneBox/btnBuy");
    Snap("PanelRuneBoxBuy");
    Click("PanelRuneBoxBuy/btnClose");
    Click("btnOpen");
    WaitFor("boxLight");
    // One opening yields both pictures: the light during the reveal, then the list of runes that
    // it ends in.
    Snap("PanelRuneBox-reveal");
    Snap("PanelRuneGet");
}

}  // namespace

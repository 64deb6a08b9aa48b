/*
 * Checks how building effects are put into words, and then plays unlocking, upgrading and
 * recruiting on the real screens. The first test calls the text functions directly with a made-up
 * row; the others sign in and click through the panels. Several start one coin short of a price to
 * see the client refuse without sending anything, then set the balance and go through with it.
 * Where client and server are meant to disagree, a message is pushed to the client alone.
 */
#include "game/tables/Text.h"
#include "game/ui/village/buildings/BuildingTexts.h"
#include "protocol/adventure.pb.h"
#include "tests/support/GameTest.h"

using Server::Currency;
using testing::ElementsAre;

namespace {

TEST(BuildingTexts, EffectsReadAsTheirRowDescribesThem) {
    using namespace BuildingTexts;
    // Levels count from 1, so level 2 reads the second number of var. The numbers in var2 pick a
    // text from upEffect2, also counted from 1: level 1 adds "a", level 2 adds nothing and level 3
    // adds "b".
    BuildingConfigItem row{
        .upEffect = "+{0}", .var = {0.1f, 0.3f, 1.5f}, .upEffect2 = {"a", "b"}, .var2 = {1, 0, 2, 9}};
    EXPECT_EQ(MainEffect(row, 2), "+30%");
    EXPECT_EQ(MainEffect(row, 3), "+150%");
    EXPECT_EQ(MainEffect(row, 4), "");
    // Sets level 1 beside level 2. The plus sign comes from the template and stays outside the
    // colours. At level 3 there is no next level, so the text is empty.
    EXPECT_EQ(MainEffectChange(row, 1), "+<color=#ff0000>10%</color>=><color=#00ff00>30%</color>");
    EXPECT_EQ(MainEffectChange(row, 3), "");
    EXPECT_EQ(LatestExtra(row, 2), "a");
    // The 9 at level 4 names no text, so the latest one is still "b" from level 3.
    EXPECT_EQ(LatestExtra(row, 4), "b");
    EXPECT_EQ(AllExtras(row, 3), "a\n\nb\n\n");
    EXPECT_EQ(AllExtras(row, 5), "");
    // The row decides on percentages, not the single number: 1.5 read as 150% in a row starting at
    // 0.1, while 2.5 stays plain in a row starting at 1.
    row.var = {1, 2.5f};
    EXPECT_EQ(MainEffect(row, 2), "+2.5");
}

class Buildings : public GameTest {
protected:
    // Lists the visible buttons in the order written here and not as they lie on the screen, so
    // the expected lists must follow this order.
    static std::vector<std::string> Offers() {
        std::vector<std::string> offers;
        for (const std::string button : {"btnUnlockGold", "btnUnlockDiamond", "btnGrayUnlock", "btnAdvance"})
            if (IsShown("PanelBuildingUnlock/" + button)) offers.push_back(button);
        return offers;
    }
};

TEST_F(Buildings, UpgradingSpendsEachLevelsPriceUpToTheLast) {
    SignInWith({.gold = 199});
    Click("PanelVillage1/Building101");
    // The first button opens the upgrade screen and the second one there sends the request.
    const auto upgrade = [&] {
        Click("PanelBuildingInfo/btnUpgrade");
        Click("PanelBuildingUpgrade/btnUpgrade");
        Step();
    };
    upgrade();
    EXPECT_TRUE(SawToast(Text::NeedMoreGold) && !seen.sent.Has<player::C2SUpgradeBuilding>());

    SetBalance(Currency::Gold, 3000);
    // Four upgrades lead from level 1 to 5 and cost 2800 together, which leaves 200 of the 3000.
    // With no level after that, the button disappears.
    for (int level = 1; level < 5; ++level) upgrade();
    EXPECT_EQ(TextOf("PanelMain/textGold"), "200");
    EXPECT_EQ(TextOf("Building101/textLevel"), "Lv5  ");
    EXPECT_EQ(TextOf("PanelBuildingInfo/textGoldHour"), "80" + Text::Get(Text::PerHourSuffix));
    EXPECT_FALSE(IsShown("PanelBuildingInfo/btnUpgrade"));
    EXPECT_TRUE(ReportedToBoth("act_click_witchhouse") && ReportedToBoth("act_upgrade_witchhouse"));
}

TEST_F(Buildings, OneThatWaitsForItsAreaCanBeBuiltEarlyForDiamonds) {
    // One diamond short of the price of 80.
    SignInWith({.gold = 9000, .diamond = 79});
    Click("Building102");
    EXPECT_THAT(Offers(), ElementsAre("btnGrayUnlock", "btnAdvance"));
    Click("btnGrayUnlock");
    Click("btnAdvance");
    EXPECT_TRUE(SawToast(Text::CannotAfford) && !seen.sent.Has<player::C2SUnlockBuilding>());

    Click("btnHeroIcon");
    EXPECT_EQ(TextOf("PanelHeroUnlock/title"), "Alchemist");
    // The hero can be looked at, but not recruited while the building is locked.
    EXPECT_FALSE(IsShown("btnGoldUnlock") || IsShown("btnDiamondUnlock"));
    Click("PanelHeroUnlock/btnClose");

    SetBalance(Currency::Diamond, 80);
    Click("btnAdvance");
    WaitUntilGone("Building102/lockImg");
    EXPECT_EQ(TextOf("PanelMain/textDiamond"), "0");
    // Building early is paid in diamonds alone, so the gold is untouched.
    EXPECT_EQ(TextOf("PanelMain/textGold"), "9000");
    EXPECT_TRUE(ReportedToBoth("act_buy_greenhouse"));
    Click("Building102");
    Click("PanelBuildingInfo/btnHero1");
    EXPECT_EQ(TextOf("PanelHeroInfo/stage/textName"), "Alchemist");
    EXPECT_TRUE(CanReach("btnDmgUpgrade"));
}

TEST_F(Buildings, TheOfferFollowsTheRowAndAReportedBuildingShowsItself) {
    SignInWith({.gold = 499});
    // The id may come as text, as the main quest passes it, or as a number, as further down.
    Open("PanelBuildingUnlock", {"106"});
    EXPECT_THAT(Offers(), ElementsAre("btnUnlockDiamond"));
    EXPECT_EQ(TextOf("textCondition"), Text::Get(Text::BuildingOpensWithDiamonds));

    // The client alone is told that the first area is cleared.
    Push<adventure::S2CAdventureLevel>("levelInfos { id: 101 boss: 3 }");
    Open("PanelBuildingUnlock", {102});
    EXPECT_THAT(Offers(), ElementsAre("btnUnlockGold"));
    Click("btnUnlockGold");
    EXPECT_TRUE(SawToast(Text::NotEnoughGold));

    Push<player::S2CUpdateBuilding>("building { id: 106 level: 1 }");
    // News of another building leaves this screen open. News of the one it shows closes it and
    // opens that building's own screen.
    EXPECT_TRUE(IsOpen("PanelBuildingUnlock"));
    Push<player::S2CUpdateBuilding>("building { id: 102 level: 1 }");
    EXPECT_FALSE(IsOpen("PanelBuildingUnlock"));
    EXPECT_EQ(TextOf("PanelBuildingInfo/title"), "Greenhouse");
}

TEST_F(Buildings, ARefusedRequestLiftsTheWaitingOverlay) {
    SignInWith({.gold = 0});
    // The client believes in 5000 gold while the server knows of none, so the request is sent and
    // then refused.
    Push<player::S2CUpdatePlayerCoin>("gold: 5000");
    Click("Building101");
    Click("PanelBuildingInfo/btnUpgrade");
    Click("PanelBuildingUpgrade/btnUpgrade");
    WaitUntilGone("PanelNetHoldOn");
    EXPECT_TRUE(seen.sent.Has<player::C2SUpgradeBuilding>());
    EXPECT_EQ(TextOf("PanelBuildingInfo/textLevel"), "Lv1");
}

TEST_F(Buildings, ASecondHeroIsRecruitedAndGreeted) {
    SignInWith({.gold = 399});
    Click("Building101");
    Click("btnUnlockHero");
    Click("btnGoldUnlock");
    EXPECT_TRUE(SawToast(Text::NotEnoughGold));
    SetBalance(Currency::Gold, 400);
    Click("btnGoldUnlock");
    WaitFor("PanelNewHero");
    EXPECT_EQ(TextOf("PanelNewHero/textName"), "Spellbow");
    Click("PanelNewHero/btnClose");
    EXPECT_TRUE(IsShown("heroIcon2") && !IsShown("btnUnlockHero"));
    EXPECT_EQ(TextOf("PanelMain/textGold"), "0");
}

// Building 105 has not been built and 999 has no row, so each screen has to close by itself.
TEST_F(Buildings, ScreensWithNothingToShowCloseAtOnce) {
    SignIn();
    for (const auto& [screen, id] : {std::pair{"PanelBuildingInfo", 105},
                                     {"PanelBuildingUpgrade", 105},
                                     {"PanelBuildingUnlock", 999},
                                     {"PanelNewHero", 999},
                                     {"PanelHeroUnlock", 999}}) {
        PanelManager::inst().OpenPanel(screen, {id});
        EXPECT_FALSE(IsOpen(screen)) << screen;
    }
    // Looking up 999 logs errors, which are expected here and taken out of the log.
    log.Take("find error");
}

}  // namespace

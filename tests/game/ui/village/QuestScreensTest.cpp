// The main quest, achievements and bounties, played from the hub.
#include "game/core/GameStateManager.h"
#include "game/core/ModelSystem.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelTask.h"
#include "game/tables/AchievementConfig.h"
#include "game/tables/BuildingConfig.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/MainTaskConfig.h"
#include "game/tables/Text.h"
#include "platform/ui/Image.h"
#include "protocol/achievement.pb.h"
#include "protocol/mainTask.pb.h"
#include "server/adventure/Runs.h"
#include "server/core/Calendar.h"
#include "server/core/Events.h"
#include "tests/support/GameTest.h"
#include "tests/support/ShippedTables.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class QuestScreens : public GameTest {
protected:
    // Returns once the board's detail screen is up, so a test can use bossList at once. It starts
    // from the hub, so sign in first.
    void AcceptBounty() {
        Click("PanelMain/btnTask");
        Click("taskList/[0]");
        WaitFor("PanelTaskMain");
    }
    // Tells the client alone which step is current; the server's own progress stays as it was. The
    // doubled braces stand for literal ones, so id 90 sends "data { curMainTask { id: 90 } }".
    void ShowStep(int id) { Push<mainTask::S2CUpdateMainTaskData>(Format("data {{ curMainTask {{ id: {0} }} }}", id)); }
};

TEST_F(QuestScreens, AStepIsClaimedAndTheBarHidesForGoodAfterTheLast) {
    // Starting from no gold makes the 100 checked below the step's whole reward.
    SignInWith({.gold = 0});
    EXPECT_FALSE(IsShown("PanelMainTask/btnReward"));
    // One kill, raised on the server, finishes the first step, which is what brings up the reward
    // button that was hidden a line earlier.
    Arrange([](Server::Session& session) { session.Raise(Server::MonsterKilled{}); });
    Click("PanelMainTask/btnReward");
    // The second step's text on the bar means the claim has been answered, so the stored gold can
    // be read after this and not before.
    WaitUntil([] { return TextOf("PanelMainTask/taskName") == MainTaskConfig::GetItem(2)->description; });
    EXPECT_EQ(Stored<player::PlayerInfo>().gold(), 100);
    EXPECT_TRUE(ReportedToBoth("act_mainquest_1"));
    ShowStep(0);
    EXPECT_FALSE(IsShown("PanelMainTask"));
    // Step 0 has no row, so looking it up logs one error while the bar goes away.
    EXPECT_EQ(log.Take("find error MainTaskConfig0"), 1);
    EXPECT_TRUE(log.Has("任务已完成"));

    // With the log emptied, the refresh line found below can come from the push of step 2 alone.
    // It proves that the message arrived, so the bar stays hidden by choice and not because
    // nothing was received.
    log.Clear();
    ShowStep(2);
    EXPECT_TRUE(log.Has("刷新任务数据：：curMainTask { id: 2 }"));
    EXPECT_FALSE(IsShown("PanelMainTask")) << "for as long as the hub lives";
}

TEST_F(QuestScreens, TheGoButtonOpensTheStepsScreen) {
    SignIn();
    // These steps use the shipped rows, so the list also ties each step's number to the screen its
    // row names. Only the first entry spells out the pair type; the others take it from there.
    for (const auto& [step, screen] : {std::pair{3, "PanelHeroInfo"},
                                       {4, "PanelBuildingInfo"},
                                       {6, "PanelMiner"},
                                       {7, "PanelBuildingUnlock"},
                                       {10, "PanelTask"},
                                       {13, "PanelHeroGround"},
                                       {14, "PanelDungeon"},
                                       {15, "PanelLadder"},
                                       {16, "PanelRuneStone"}}) {
        ShowStep(step);
        Click("PanelMainTask/btnGo");
        EXPECT_TRUE(IsOpen(screen)) << screen;
        // Closing the screen puts the next pass back on the hub, where the Go button is.
        PanelManager::inst().ClosePanel(screen);
    }
}

// The target's argument is the second piece between underscores; anything after it is not read.
TEST_F(QuestScreens, TheGoButtonReadsItsTargetPieceByPiece) {
    SignIn();
    // In PanelBuildingInfo_101_later the first piece names the screen, 101 is handed to it and
    // "later" is dropped. Row 92 names a screen that does not exist, and row 93 leaves the target
    // empty.
    SetRows<MainTaskConfig>({{.id = 90, .description = "Tend the hut", .oepnPanel = "PanelBuildingInfo_101_later"},
                             {.id = 91, .description = "Raise a greenhouse", .oepnPanel = "PanelBuildingUnlock_102_x"},
                             {.id = 92, .description = "Go nowhere", .oepnPanel = "PanelNowhere_1"},
                             {.id = 93, .description = "Go anywhere"},
                             {.id = -1, .description = "Not yet told", .oepnPanel = "PanelMiner"}});
    ShowStep(90);
    Click("PanelMainTask/btnGo");
    // The screen shows the name of building 101, so the number reached it as an argument and was
    // not taken as part of the screen's name.
    EXPECT_EQ(TextOf("PanelBuildingInfo/title"), BuildingConfig::GetItem(101)->name);
    PanelManager::inst().ClosePanel("PanelBuildingInfo");

    ShowStep(91);
    Click("PanelMainTask/btnGo");
    EXPECT_EQ(TextOf("PanelBuildingUnlock/title"), BuildingConfig::GetItem(102)->name);
    // Log searches match part of a line, so this count would also accept "temp[1]::102_x". The
    // check after it rules that out, and the two together show that the argument was cut at the
    // second underscore.
    EXPECT_EQ(log.Count("temp[1]::102"), 1);
    EXPECT_FALSE(log.Has("102_x"));
    PanelManager::inst().ClosePanel("PanelBuildingUnlock");

    // The number of live panels is noted before the two bad targets, so that a panel opened under
    // any name would show up as a difference.
    const int open = static_cast<int>(PanelManager::inst().livePanels().size());
    ShowStep(92);
    Click("PanelMainTask/btnGo");
    ShowStep(93);
    Click("PanelMainTask/btnGo");
    EXPECT_EQ(log.Count("打开的模块未加载：：：PanelNowhere"), 1);
    // The shorter text matches both failures, the one naming PanelNowhere and the one with an
    // empty name from row 93, hence 2 here and 1 above.
    EXPECT_EQ(log.Count("打开的模块未加载：：："), 2);
    EXPECT_EQ(static_cast<int>(PanelManager::inst().livePanels().size()), open);

    // A step numbered -1 is no step yet, even with a row of that number.
    ShowStep(-1);
    // The button has to be there, or the click would prove nothing. The row's target is a screen
    // that step 6 does open, so what stops it here is the step's number.
    ASSERT_TRUE(IsShown("PanelMainTask/btnGo"));
    Click("PanelMainTask/btnGo");
    EXPECT_FALSE(IsOpen("PanelMiner"));
}

TEST_F(QuestScreens, AchievementsAreOrderedByStateAndProgress) {
    SignIn();
    Click("PanelMain/buttonAchievement");
    // An entry without a state has state 0, the protobuf default. 105 and 104 share a progress of
    // 5, so the order is also tried on a tie.
    Push<achievement::S2CUpdateAchievementData>(R"(data {
        achievements { id: 105 complete: 5 } achievements { id: 104 complete: 5 } achievements { id: 106 complete: 9 }
        achievements { id: 107 state: 1 complete: 3 } achievements { id: 101 state: 1 complete: 1 }
        achievements { id: 102 state: 2 } achievements { id: 301 state: 1 } })");
    std::vector<std::string> titles;
    // Reading the rows by position lets one comparison check both their order and how many there
    // are.
    for (int i = 0; i < ShownChildren("achievementList"); ++i)
        titles.push_back(TextOf(Format("achievementList/[{0}]", i)));
    EXPECT_THAT(titles, ElementsAre("First Road", "Giant Killer", "Scourge of the Wilds", "Blooded", "Monster Hunter"));
    EXPECT_FALSE(IsShown("achievementList/[0]/jindu")) << "an area is no count";
    // The 5 is the pushed progress and the 10 comes from the achievement's row in the shipped
    // table.
    EXPECT_EQ(TextOf("achievementList/[3]/jindu"), "5/10");
    EXPECT_FALSE(IsShown("PanelAchievement/tagList/[1]/RedList"));
    EXPECT_TRUE(IsShown("PanelAchievement/tagList/[2]/RedList"));
}

TEST_F(QuestScreens, AClaimedAchievementLeavesItsTab) {
    SignIn();
    // Collecting 1000 gold finishes an achievement of the third tab, so there is a reward to claim
    // there.
    Arrange([](Server::Session& session) { session.Raise(Server::GoldCollected{1000}); });
    Click("PanelMain/buttonAchievement");
    Click("PanelAchievement/tagList/[2]");
    EXPECT_EQ(TextOf("achievementList/[0]"), "Nest Egg");
    Click("achievementList/[0]/btnLq");
    Click("PanelItemGet/btnClose");
    // The claimed row is gone from the list, and the next achievement has moved up into its place.
    EXPECT_EQ(TextOf("achievementList/[0]"), "Treasurer");
}

// Only a single target outside the area and hero ids is a count to show.
TEST_F(QuestScreens, AnAchievementShowsItsProgressOnlyAgainstACount) {
    SignIn();
    // Progress falls from 7 to 3 while the ids rise from 1 to 5. Since the list puts higher
    // progress first, row 0 is id 1 and row 4 is id 5, which the row numbers below rely on.
    Push<achievement::S2CUpdateAchievementData>(R"(data {
        achievements { id: 1 complete: 7 } achievements { id: 2 complete: 6 } achievements { id: 3 complete: 5 }
        achievements { id: 4 complete: 4 } achievements { id: 5 complete: 3 } })");
    SetRows<AchievementConfig>({{.id = 1, .name = "A count", .requirement = {50}, .page = 1},
                                {.id = 2, .name = "An area", .requirement = {120}, .page = 1},
                                {.id = 3, .name = "Two targets", .requirement = {50, 2}, .page = 1},
                                {.id = 4, .name = "No target", .page = 1},
                                {.id = 5, .name = "The last hero", .requirement = {137}, .page = 1}});
    Click("PanelMain/buttonAchievement");
    ASSERT_EQ(ShownChildren("achievementList"), 5);
    // A lone 50 is a count and so is a lone 137, but 120 lies among the ids that are not counts.
    // Two targets or none show no progress either.
    for (const auto& [row, shown] : {std::pair{0, true}, {1, false}, {2, false}, {3, false}, {4, true}})
        EXPECT_EQ(IsShown(Format("achievementList/[{0}]/jindu", row)), shown)
            << TextOf(Format("achievementList/[{0}]", row));
    EXPECT_EQ(TextOf("achievementList/[0]/jindu"), "7/50");
    EXPECT_EQ(TextOf("achievementList/[4]/jindu"), "3/137");
}

TEST_F(QuestScreens, ALockedBountyShowsItsProgressAndOnlyOneMayBeGivenUp) {
    SignIn();
    Push<task::S2CUpdateTask>("id: 2 count: 3");
    Click("PanelMain/btnTask");
    // A count of 3 fills the bar to 0.6, as 3 of 5 does.
    EXPECT_FLOAT_EQ(Get<Image>("taskList/[2]/fill").fillAmount(), 0.6f);
    Click("taskList/[2]");
    EXPECT_TRUE(SawToast(Text::BountyTierLocked));

    Click("taskList/[0]");
    Click("PanelTaskMain/btnGiveUp");
    // Giving up leads back to the list, where the same bounty can be taken again, this time
    // without the button to give it up.
    Click("taskList/[0]");
    WaitFor("PanelTaskMain");
    EXPECT_FALSE(IsShown("PanelTaskMain/btnGiveUp"));

    // An accepted bounty lasts for its day; when the next one starts, the board falls back from
    // the bounty's own screen to the list.
    PassServerTime(Server::kDay);
    WaitFor("PanelTask");
    EXPECT_FALSE(IsOpen("PanelTaskMain"));
}

TEST_F(QuestScreens, AHuntBeginsWithTheBountysHero) {
    SignIn();
    AcceptBounty();
    Click("bossList/[1]");
    // The run is placed straight into the client's model, with no adventure started. It is paused,
    // which shows that a paused run blocks a hunt as well.
    ModelAdventure::inst().adventureInfo = Make<adventure::AdventureInfo>("isPause: true heroInfo { heroId: 101 }");
    Click("PanelTaskMain/btnGo");
    EXPECT_TRUE(SawToast(Text::BountyBlockedByRun));
    // The enter event must wait until the hunt is allowed, or refused clicks would be counted as
    // hunts.
    EXPECT_THAT(seen.afEvents, Not(Contains(StartsWith("act_enter_")))) << "a hunt that never began";

    ModelAdventure::inst().adventureInfo = nullptr;
    Click("PanelTaskMain/btnGo");
    WaitForState(GameState::Adventure);
    // Index 1 is the bounty picked above as bossList/[1]; both lists count from zero.
    const std::string hero = HeroConfig::GetItem(Stored<task::TaskData>().taskadventures(1).heroid())->name;
    // The raw string ends with an open quote, so the pieces join to act_enter_rarebounty
    // {"Hero":"name"} with the hero's name inside.
    EXPECT_THAT(seen.umengEvents, Contains(R"(act_enter_rarebounty {"Hero":")" + hero + "\"}"));
}

TEST_F(QuestScreens, TheBoardCountsDownToTheEndOfTheDay) {
    SignIn();
    AcceptBounty();
    const int64_t midnight = Server::StartOfDay(serverTime());
    // The countdown runs to the last second of the day and not to midnight itself. At 22:00:00
    // there are 86399 - 79200 = 7199 seconds left, which is 01:59:59, and the last second shows
    // zero.
    for (const auto& [secondOfDay, left] :
         {std::pair{22 * Server::kHour, "01:59:59"}, {Server::kDay - 1, "00:00:00"}}) {
        // Only the client's clock is moved, so no new day begins on the server. The step of zero
        // length then lets the label catch up without adding time.
        ModelSystem::inst().serverTime = midnight + secondOfDay;
        Step(0);
        EXPECT_EQ(TextOf("PanelTaskMain/textTime"), Text::Get(Text::BountyCountdown, left)) << left;
    }
}

// On the desktop, where the board's coin is no longer the gold one.
TEST_F(QuestScreens, AWonBountyPaysTheDiamondsShownAndShowsItsRewardOnceAndCannotBeSelected) {
    SignInWith({.gold = 0, .diamond = 0});
    AcceptBounty();
    EXPECT_THAT(TextsOf("bossList/[0]/rewardList"), ElementsAre("x10", "x2", "x5"));
    // Picture 102 belongs to the x10 entry, and diamonds are what grow by 10 once the reward is
    // confirmed, while gold stays at 0. Checking the picture as well as the number catches a
    // reward shown in the wrong coin.
    EXPECT_THAT(Get<Image>("bossList/[0]/rewardList/[0]/icon").sprite()->path, HasSubstr("Coin/102"));
    Click("PanelTaskMain/btnGo");
    WaitForState(GameState::Adventure);
    // The win is raised while the client is still in the adventure, so the reward has to be kept
    // until the hub is entered, where its screen comes up without a click.
    Arrange([](Server::Session& session) { session.Raise(Server::BountyWon{}); });
    GameStateManager::inst().EnterState(GameState::Main);
    WaitFor("PanelTaskReward");
    EXPECT_THAT(TextsOf("PanelTaskReward/rewardList"), ElementsAre("x10", "x2", "x5"));
    EXPECT_THAT(Get<Image>("PanelTaskReward/rewardList/[0]/icon").sprite()->path, HasSubstr("Coin/102"));
    // The model gives up the reward once the screen has it, so coming back to the hub would not
    // show it a second time.
    EXPECT_FALSE(ModelTask::inst().reward);
    Click("PanelTaskReward/btnConfirm");
    EXPECT_EQ(TextOf("PanelMain/textDiamond"), "10");
    EXPECT_EQ(TextOf("PanelMain/textGold"), "0");

    Open("PanelTaskMain");
    // Clicking the finished bounty does not move the selection, which stays on the second one.
    Click("bossList/[0]");
    EXPECT_TRUE(IsShown("bossList/[0]/finish"));
    EXPECT_TRUE(IsShown("bossList/[1]/selectedObj"));

    // This reward carries an item but no bounty from the steps above, and the screen lists just
    // that item, without the coins of an earlier win.
    Push<task::S2CTaskReward>("index: 9 itemId: 1101 itemCount: 4");
    Open("PanelTaskReward");
    EXPECT_THAT(TextsOf("PanelTaskReward/rewardList"), ElementsAre("x4"));
}

}  // namespace

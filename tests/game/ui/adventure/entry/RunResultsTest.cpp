// What a run's missions and its victory show.
#include "game/tables/MissionConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "protocol/adventure.pb.h"
#include "protocol/mission.pb.h"
#include "protocol/player.pb.h"
#include "tests/support/GameTest.h"

namespace {

using RunResults = GameTest;

TEST_F(RunResults, AMissionShowsItsProgressInWhiteUntilItsTargetAndThenIsDoneInGreen) {
    SignIn();
    // Both entries carry id 1, so one table row gives the name and description of both, and they
    // differ in curValue alone: 3 of 5 is under way, 5 of 5 is done.
    Push<mission::S2CMissionData>(
        "data { missions { id: 1 targetValue: 5 curValue: 3 gold: 10 }"
        "       missions { id: 1 targetValue: 5 curValue: 5 gold: 20 } }");
    Open("PanelMission");
    const auto row = MissionConfig::GetItem(1);
    // In the first case the green tag belongs to the text and colours just the current value,
    // while the label itself stays white. In the second the finished text replaces the count and
    // the label's own colour turns green.
    const struct {
        std::string item, progress;
        Color color;
    } cases[] = {{"PanelMission/missionList/[0]", "<color=#00ff00>3</color>/5", Color::white},
                 {"PanelMission/missionList/[1]", Text::Get(Text::MissionComplete), Color::green}};
    for (const auto& [item, progress, color] : cases) {
        EXPECT_EQ(TextOf(item + "/textName"), row->name) << item;
        EXPECT_EQ(TextOf(item + "/textDesc"), Format(row->desc, 5)) << item;
        EXPECT_EQ(TextOf(item + "/textProcess"), progress) << item;
        for (const char* label : {"textName", "textDesc", "textGold", "textProcess"})
            EXPECT_EQ(Get<Label>(item + "/" + label).color(), color) << item << " " << label;
    }
    EXPECT_EQ(TextOf("PanelMission/missionList/[1]/textGold"), "20");
}

TEST_F(RunResults, AVictoryCountsDistinctCardsAndShowsOnlyTheStonesTheHeroStillWears) {
    SignInWith({.heroes = {101}});
    const auto rune = *RuneConfig::list().begin();
    Push<player::S2CUpdateRuneStones>(Format("stones {{ id: {0} level: 1 guid: 7 }}", rune->id));
    // The slots stand for three cases: guid 7 is the stone pushed above, 0 is an empty slot, and 9
    // matches no stone that was pushed. So the first icon alone may show.
    Push<player::S2CUpdateHero>("hero { id: 101 runeStone0: 7 runeStone1: 0 runeStone2: 9 }");
    // Five copies in three entries: the count on the screen must be 3, the number of entries, and
    // not the sum 2 + 2 + 1.
    const std::vector<adventure::CardInfo> deck{Make<adventure::CardInfo>("cardId: 100001 count: 2"),
                                                Make<adventure::CardInfo>("cardId: 100019 count: 2"),
                                                Make<adventure::CardInfo>("cardId: 100020 count: 1")};
    Open("PanelAdventureVictory", {420, std::vector<item::ItemInfo>{}, deck, 101, 6});

    EXPECT_EQ(TextOf("PanelAdventureVictory/cardCount"), "3");
    EXPECT_EQ(ShownChildren("PanelAdventureVictory/CardList"), 3);
    EXPECT_TRUE(IsShown("PanelAdventureVictory/runeIcon1"));
    EXPECT_EQ(Get<Image>("PanelAdventureVictory/runeIcon1").sprite()->path, rune->picture);
    EXPECT_FALSE(IsShown("PanelAdventureVictory/runeIcon2") || IsShown("PanelAdventureVictory/runeIcon3"));

    // Sharing, also on a desktop, only writes the log and leaves the result up.
    Click("PanelAdventureVictory/btnShare");
    EXPECT_TRUE(log.Has("分享主界面···········"));
    EXPECT_TRUE(IsOpen("PanelAdventureVictory"));
}

// The lament is looked up by the run's hero id alone: a hero that the tables do not know asks for its own, which the
// sounds do not hold. Without a run there is none to ask for.
TEST_F(RunResults, ALostRunMournsItsHeroByTheHerosIdAlone) {
    SignIn();
    Open("PanelAdventureFail");
    // Closed here so that the Open below shows the panel afresh, this time with a run.
    PanelManager::inst().ClosePanel("PanelAdventureFail");
    EXPECT_FALSE(log.Has("JobLost_"));

    Push<adventure::S2CAdventureInfo>("info { heroInfo { heroId: 199 } }");
    Open("PanelAdventureFail");
    // The hero id goes straight into the file name, so 199 gives JobLost_199, and the failed load
    // proves which sound was asked for.
    EXPECT_EQ(log.Take("load asset error Sound/JobLost_199.mp3"), 1);
}

}  // namespace

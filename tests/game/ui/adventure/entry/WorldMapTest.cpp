// The world map on which a run is chosen.
#include "game/tables/AdvanAreaConfig.h"
#include "tests/game/ui/adventure/RunScreenTest.h"

namespace {

// OpenWithProgress pushes the records before it opens the panel, so the first selection is already
// made from them.
class WorldMap : public GameTest {
protected:
    void OpenWithProgress(const std::string& records) {
        Push<adventure::S2CAdventureLevel>(records);
        Open("PanelAdventure");
    }
    static std::string Selected() { return TextOf("PanelAdventure/textAreaName"); }
    static std::string NameOf(int areaId) { return AdvanAreaConfig::GetItem(areaId)->name; }
};

TEST_F(WorldMap, SelectsTheLastOpenAreaOfAPageAndOffersOnlyOpenOnes) {
    SignIn();
    // Area 101 is passed with boss 3, while 102 stands at 2 and is the last open area, so it is
    // selected. Its recorded 50 is not shown: the score reads 0 and the reward is offered.
    OpenWithProgress(
        "levelInfos { id: 101 boss: 3 professions: 101 score: 700 } levelInfos { id: 102 boss: 2 score: 50 }");
    EXPECT_EQ(Selected(), NameOf(102));
    EXPECT_EQ(TextOf("PanelAdventure/textScore"), "0");
    EXPECT_EQ(TextOf("PanelAdventure/textNewresult"), ToText(AdvanAreaConfig::GetItem(102)->reward));

    Click("PanelAdventure/place1");
    EXPECT_EQ(TextOf("PanelAdventure/textScore"), "700");
    EXPECT_TRUE(IsShown("PanelAdventure/passedObj") && IsShown("PanelAdventure/heroList/Finish"));
    EXPECT_FALSE(IsShown("PanelAdventure/textNewresult"));

    // A page holds six areas, 101 to 106, so the next one begins at 107. With none of its areas
    // open the first is selected all the same, but without a button to start.
    Click("PanelAdventure/btnRight");
    EXPECT_EQ(Selected(), NameOf(107));
    EXPECT_FALSE(IsShown("PanelAdventure/btnGo"));
}

TEST_F(WorldMap, AChallengeNeedsItsHeroAndAnOpenArea) {
    SignInWith({.heroes = {102}});
    Open("PanelAdventure");
    Click("PanelAdventure/place2");
    Click("PanelAdventure/heroList/[0]");
    EXPECT_FALSE(IsOpen("PanelHeroInfo"));

    // The push below tells the client alone. The challenge is answered by the server, so its own
    // record of the area is raised as well.
    Arrange([](Server::Session& session) {
        Server::FindOrAddById(session.Edit<stored::AdventureRecord>().mutable_areas(), 101).set_boss(3);
    });
    OpenWithProgress("levelInfos { id: 101 boss: 3 }");
    Click("PanelAdventure/heroList/[1]");
    EXPECT_FALSE(IsOpen("PanelHeroInfo"));
    Click("PanelAdventure/heroList/[0]");
    Click("PanelHeroInfo/btnGo");
    WaitForState(GameState::Adventure);
    EXPECT_EQ(ModelAdventure::inst().adventureInfo->id(), 102);
    EXPECT_EQ(ModelAdventure::inst().adventureInfo->heroinfo().heroid(), 102);
}

TEST_F(WorldMap, PlacesWithoutAnAreaAreHiddenAndNeverSelected) {
    SignIn();
    TableStore::Contents eightAreas;
    // Eight areas fill the first page's six places and two of the second, which leaves four places
    // there for the missing ids 109 to 112.
    for (int id = 101; id <= 108; ++id) eightAreas.Add(id, AdvanAreaConfig::store().Find(id));
    const TableStore::Contents shipped = *AdvanAreaConfig::store().contents();
    AdvanAreaConfig::store().Replace(eightAreas);

    OpenWithProgress("levelInfos { id: 107 boss: 3 } levelInfos { id: 108 boss: 3 }");
    Click("PanelAdventure/btnRight");
    EXPECT_EQ(ShownChildren("PanelAdventure/uiListLevel"), 2);
    // The places past the last area are looked up like any other, and the table reports each miss.
    for (int id = 109; id <= 112; ++id) EXPECT_GT(log.Take("find error AdvanAreaConfig" + std::to_string(id)), 0) << id;
    EXPECT_EQ(Selected(), NameOf(108));
    Click("PanelAdventure/btnLeft");
    EXPECT_EQ(ShownChildren("PanelAdventure/uiListLevel"), 6);
    // The table is shared by the whole process, so the shipped rows saved above go back before
    // another test reads them.
    AdvanAreaConfig::store().Replace(shipped);
}

}  // namespace

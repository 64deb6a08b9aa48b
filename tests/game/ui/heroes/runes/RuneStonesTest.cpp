/*
 * Exercises rune stones on the inventory, the merge screen on top of it and the picker that fills
 * a hero's slot. Tests name stones by guid, which follows the order in which they were granted,
 * and compare the guids shown with the order expected from sorting, filters and pages. A merge
 * runs from the inventory's selected stone, the target, over tapped materials to a
 * C2SRuneStoneCompound message, after which the server's updates refresh the screens. Some tests
 * push such updates in the middle of a choice to see that it survives them.
 */
#include "game/models/ModelPlayer.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/Text.h"
#include "game/ui/heroes/runes/RuneStoneItem.h"
#include "tests/support/RuneFixtures.h"
#include "tests/support/ScreenTour.h"

using namespace player;
using namespace RuneId;
using testing::ElementsAre;

namespace {

// Collects the guids in the order of the nodes. Items hidden directly or through a parent are
// skipped, because lists can keep unused items around.
std::vector<int> GuidsIn(const Player::Target& list) {
    std::vector<int> guids;
    for (const RuneStoneItem* item : Player::NodeAt(list).GetAllInChildren<RuneStoneItem>())
        if (item->node().activeInHierarchy()) guids.push_back(item->guid());
    return guids;
}

class RuneScreens : public GameTest {
protected:
    // The guids count up from 1.
    void SignInOwning(const std::vector<TestStone>& stones) {
        Arrange([&](Server::Session& session) { GrantStones(session, stones); });
        SignIn();
    }
    void OpenInventoryOf(const std::vector<TestStone>& stones) {
        SignInOwning(stones);
        Click("PanelMain/btnRuneStone");
    }
    // The first stone in the current order becomes the target, so sorting and the page shown
    // decide which one it is.
    void BeginMergeIntoFirst() {
        Click("PanelRuneStone/stone[0]");
        Click("PanelRuneStone/btnUpgrade");
    }
    // Returns the guids on the visible page only, not the whole inventory.
    static std::vector<int> Listed(const std::string& screen = "PanelRuneStone") {
        return GuidsIn(screen + "/runeList");
    }
};

// One long path through several screens: 7200 gold buys two boxes, these give 10 runes, two of
// them are merged into a third, and the result is worn by the hero.
TEST_F(RuneScreens, BoxesAreBoughtAndOpenedAndTheirRunesMergedAndWorn) {
    SignInWith({.gold = 7200});
    Click("PanelMain/btnRuneBox");
    Click("PanelRuneBox/btnBuy");
    for (const char* button : {"btnAdd", "btnBuy", "btnClose"}) Click(Format("PanelRuneBoxBuy/{0}", button));
    Click("PanelRuneBox/btnOpen");
    WaitFor("PanelRuneGet");
    Click("PanelRuneGet/btnClose");
    Click("PanelRuneBox/btnClose");

    Click("PanelMain/btnRuneStone");
    ASSERT_EQ(Listed().size(), 10u);
    BeginMergeIntoFirst();
    // A tapped material leaves the list and the next one moves up, so tapping the first item twice
    // takes two different stones.
    for (int taps = 0; taps < 2; ++taps) Click("PanelRuneStoneUpgrade/stone[0]");
    Click("btnCompound");
    WaitUntil([&] { return Listed().size() == 8; });
    const int merged = Listed().front();
    const auto stone = ModelPlayer::inst().GetRuneStoneInfo(merged);
    // A fresh stone has level 1 and no experience, a sum of 1. A merge either raises the level or
    // leaves experience behind, so the sum grows whichever runes the boxes gave.
    EXPECT_GT(stone->level() + stone->exp(), 1);
    Click("PanelRuneStone/btnClose");

    Click("PanelMain/btnProfession");
    // A hero's slots are numbered by rune colour, so the merged stone's colour picks the button
    // whose list contains it.
    Click(Format("PanelHeroInfo/btnRuneStone{0}", RuneConfig::GetItem(stone->id())->color));
    Click("PanelRuneStoneEquip/stone[0]");
    WaitUntil([&] { return ModelPlayer::inst().GetRuneStoneInfo(merged)->equipcount() == 1; });
    EXPECT_FALSE(IsOpen("PanelRuneStoneEquip"));
    EXPECT_EQ(Stored<PlayerInfo>().gold(), 0);
}

// The guids are 1 to 5 in the order given. Guid 1 is marked as worn and must stay in front
// whatever order is chosen.
TEST_F(RuneScreens, TheInventorySortsWornStonesFirstAndFiltersByHero) {
    SignInOwning({{LesserMight}, {GrandVitality}, {LesserMight, 3}, {Dawn, 3}, {LesserWarding, 3}});
    Push<S2CUpdateRuneStone>("stone { guid: 1 level: 1 equipCount: 1 }");
    Click("PanelMain/btnRuneStone");
    // The screen opens with high levels first: 4, 5 and 3 have level 3, and 2 has level 1.
    EXPECT_THAT(Listed(), ElementsAre(1, 4, 5, 3, 2));
    Click("tagLevel");
    // Pressing the level tag turns the order round to low levels first. The three stones of equal
    // level keep their order among themselves.
    EXPECT_THAT(Listed(), ElementsAre(1, 2, 4, 5, 3));
    Click("tagRarity");
    EXPECT_THAT(Listed(), ElementsAre(1, 2, 4, 5, 3));
    Click("tagRarity");
    // The first press on rarity puts the rarest first, the second the most common. Again the equal
    // stones 5 and 3 do not swap.
    EXPECT_THAT(Listed(), ElementsAre(1, 5, 3, 4, 2));

    Click("tagFilter");
    Click("heroList/[0]");
    EXPECT_EQ(TextOf("txtHeroSelect"), "Witch");
    // Guid 4, the Dawn stone, does not fit the Witch and drops out.
    EXPECT_THAT(Listed(), ElementsAre(1, 2, 5, 3));
    Click("tagLevel");
    // Choosing an order lifts the hero filter, so all five stones are back.
    EXPECT_EQ(TextOf("txtHeroSelect"), Text::Get(Text::AllHeroes));
    EXPECT_EQ(Listed().size(), 5u);
}

TEST_F(RuneScreens, AMergePreviewAddsUpTheLargestExperienceThatTheServerCanSend) {
    SignInOwning({{LesserMight}, {LesserMight}});
    // 2147483647 is the largest value of a signed 32-bit integer. Target and material together
    // make 4294967294, which such an integer cannot hold, so the preview has to add in a wider
    // type. The doubled braces are literal ones in Format.
    for (int guid : {1, 2})
        Push<S2CUpdateRuneStone>(Format("stone {{ id: {0} guid: {1} level: 1 exp: 2147483647 }}", LesserMight, guid));
    Click("PanelMain/btnRuneStone");
    BeginMergeIntoFirst();
    Click("PanelRuneStoneUpgrade/stone[0]");
    EXPECT_THAT(TextOf("PanelRuneStone/textExp"), testing::StartsWith("4294967294/"));
}

TEST_F(RuneScreens, PagesFollowTheNumberOfStones) {
    // A page holds 16 stones, so the seventeenth is alone on the second page and becomes the merge
    // target.
    OpenInventoryOf(std::vector<TestStone>(17, {Bulwark}));
    Click("PanelRuneStone/btnRight");
    EXPECT_EQ(TextOf("PanelRuneStone/textPage"), "2/2");
    EXPECT_THAT(Listed(), ElementsAre(17));

    BeginMergeIntoFirst();
    Click("PanelRuneStoneUpgrade/stone[0]");
    Click("btnCompound");
    // The merge uses up one stone and leaves 16, so the second page is gone and the screen has to
    // fall back to the first, with the target still in the detail.
    WaitUntil([&] { return TextOf("PanelRuneStone/textPage") == "1/1"; });
    EXPECT_EQ(TextOf("PanelRuneStone/detail/textLevel"), "Lv2/10");

    Click("PanelRuneStoneUpgrade/btnClose");
    Click("btnCompoundOnekey");
    // Merging with one press leaves a single stone of the 16, and the detail is hidden afterwards.
    WaitUntil([&] { return Listed().size() == 1; });
    EXPECT_FALSE(IsShown("PanelRuneStone/detail"));
    Push<S2CUpdateRuneStones>();
    // Without stones there are no pages, but the current page is still given as 1.
    EXPECT_EQ(TextOf("PanelRuneStone/textPage"), "1/0");
}

TEST_F(RuneScreens, TheMergeScreenPreviewsUpToFourMaterials) {
    OpenInventoryOf({{Bulwark, 2}, {Bulwark}, {LesserWarding, 1, 5}, {LesserMight}, {LesserMight}, {Dawn}});
    BeginMergeIntoFirst();
    // The target, guid 1, is not offered as its own material. Common runes come first, so the
    // valuable ones are not the first to be tapped away.
    EXPECT_THAT(Listed("PanelRuneStoneUpgrade"), ElementsAre(3, 4, 5, 2, 6));
    Click("btnCompound");
    // Without a chosen material the merge button sends nothing.
    EXPECT_FALSE(seen.sent.Has<C2SRuneStoneCompound>());

    // The fifth tap must have no effect, since four materials are the limit; guid 6 stays out.
    for (int taps = 0; taps < 5; ++taps) Click("PanelRuneStoneUpgrade/stone[0]");
    EXPECT_THAT(GuidsIn("selectList"), ElementsAre(3, 4, 5, 2));
    EXPECT_EQ(TextOf("textExp"), "54/45");  // 10 + 7 + 7 of other runes, 30 of its own
    Click("material[0]");
    // Tapping a chosen material gives it back: without guid 3 and its 10 points, 54 becomes 44.
    EXPECT_EQ(TextOf("textExp"), "44/45");

    Click("PanelRuneStoneUpgrade/tagFilter");
    // Changing the filter drops the whole choice. The stones given back appear in the list again
    // if they pass the filter.
    EXPECT_EQ(TextOf("textExp"), "0/45");
    EXPECT_THAT(Listed("PanelRuneStoneUpgrade"), ElementsAre(4, 5, 2));
    Click("PanelRuneStone/btnClose");
    EXPECT_FALSE(IsOpen("PanelRuneStoneUpgrade"));
}

// Guids 2 and 3 are chosen, then the server removes 2 from the choice and 4 from those still on
// offer. Whatever the next tap hits, the message may name guid 3 only.
TEST_F(RuneScreens, AMergeKeepsItsTargetAndLeavesOutRemovedStones) {
    OpenInventoryOf({{Bulwark, 2}, {LesserMight}, {LesserMight}, {LesserMight}});
    BeginMergeIntoFirst();
    Click("PanelRuneStoneUpgrade/stone[0]");
    Click("PanelRuneStoneUpgrade/stone[0]");
    Push<S2CRemoveRuneStone>("guid: 2");
    Push<S2CRemoveRuneStone>("guid: 4");
    Click("PanelRuneStoneUpgrade/stone[0]");
    // This empties the inventory's detail.
    Push<S2CUpdateRuneStones>("stones { guid: 1 id: 1006 level: 2 } stones { guid: 3 id: 1004 level: 1 }");
    Click("btnCompound");
    // The target comes from the merge screen's own state: it is still guid 1 although the
    // inventory behind it has no stone selected any more.
    EXPECT_EQ(seen.sent.Last<C2SRuneStoneCompound>().guid(), 1);
    EXPECT_THAT(seen.sent.Last<C2SRuneStoneCompound>().guids(), ElementsAre(3));
}

TEST_F(RuneScreens, ThePickerCallsBackOnlyForWhatThePlayerTaps) {
    SignInOwning({{LesserWarding}, {LesserMight, 2}, {Dawn}});
    std::vector<int> chosen, takenOff;
    // The arguments are the stones to choose from, the action for a chosen stone, the action for
    // one taken off, and the guid of the stone now in the slot.
    Open("PanelRuneStoneEquip",
         {OwnedRuneStones(), RuneStoneAction([&](const auto& stone) { chosen.push_back(stone.guid()); }),
          RuneStoneAction([&](const auto& stone) { takenOff.push_back(stone.guid()); }), 1});
    Click("tagFilter");
    Click("effectList/[0]");
    EXPECT_THAT(Listed("PanelRuneStoneEquip"), ElementsAre(3, 2));
    Click("tagRarity");
    Click("tagRarity");
    // Filtering and sorting rebuild the list and may select items on their own; that must not
    // reach the callbacks.
    EXPECT_THAT(chosen, testing::IsEmpty());

    Click("btnSelect");
    EXPECT_THAT(takenOff, ElementsAre(1));
    EXPECT_FALSE(IsShown("btnSelect"));
    // A third item exists only because sorting lifted the filter, which had left two stones.
    Click("stone[2]");
    EXPECT_THAT(chosen, ElementsAre(3));
    EXPECT_TRUE(Heard("open"));
    // The slot is empty now: no later order offers to take its old stone off.
    Click("tagLevel");
    EXPECT_FALSE(IsShown("btnSelect"));
}

TEST_P(ScreenTour, RuneStones) {
    Arrange([](Server::Session& session) {
        std::vector<TestStone> stones{{GrandVitality, 7, 60}};
        for (const auto rune : RuneConfig::list())
            if (rune->id % 3 == 0) stones.push_back({rune->id, rune->color < 3 ? 1 + rune->id % 5 : 1});
        GrantStones(session, stones);
        // Marks the first granted stone, the Grand Vitality of level 7, as worn. It has to follow
        // GrantStones, which creates the entry.
        session.Edit<PlayerInfo>().mutable_runestones(0)->set_equipcount(1);
    });
    SignIn();
    Click("PanelMain/btnRuneStone");
    Click("tagFilter");
    Snap("PanelRuneStone-heroes");
    Click("heroList/[5]");
    Click("stone[0]");
    // Moves the pointer into the corner, so that no tip or highlight from the last click gets into
    // the picture.
    MoveTo({0, 0});
    Snap("PanelRuneStone");

    Click("PanelRuneStone/btnUpgrade");
    for (int taps = 0; taps < 3; ++taps) Click("PanelRuneStoneUpgrade/stone[0]");
    MoveTo({0, 0});
    Snap("PanelRuneStoneUpgrade");

    Click("PanelRuneStone/btnClose");
    Click("PanelMain/btnProfession");
    Click("PanelHeroInfo/btnRuneStone1");
    MoveTo({0, 0});
    Snap("PanelRuneStoneEquip");
}

}  // namespace

/*
 * Drives the hero panel and its relatives: training, picking and unlocking heroes, rune slots, the
 * mercenary portrait, the tutorial, the growth preview and the plain hero choice. Most tests enter
 * through btnProfession on the main screen, while the picker tests open a panel directly and pass
 * it a HeroCallback. Where rules depend on table values, SetRows puts small tables in place first,
 * so prices and bonuses can be followed by hand. Outcomes are checked on the screen and, through
 * StoredHero, in what the server holds. Changes that pass through the server are waited for.
 */
#include "framework/resources/ResourceManager.h"
#include "game/core/GameManager.h"
#include "game/models/ModelGuide.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/HeroIncConfig.h"
#include "game/tables/MercenaryConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/Text.h"
#include "game/tables/TutorialConfig.h"
#include "game/tables/Value.h"
#include "game/ui/heroes/hero/HeroCallback.h"
#include "game/ui/heroes/hero/UIViewHeroInfo.h"
#include "game/ui/heroes/runes/RuneStones.h"
#include "platform/ui/Image.h"
#include "tests/support/GameTest.h"
#include "tests/support/ShippedTables.h"

using testing::ElementsAre;

namespace {

// Hero ids start at 101 and follow the list's order, so hero 111 is the item "heroList/[10]".
class HeroScreen : public GameTest {
protected:
    // The list's item of a hero.
    static std::string Item(int heroId) { return Format("heroList/[{0}]", heroId - 101); }
    // The name on the stage tells which hero is selected at the moment.
    static std::string Shown() { return TextOf("PanelHeroInfo/stage/textName"); }
    // Returns a copy of hero 101 as the server stores it at the time of the call, so a wait has to
    // call it again on each try. The player must have that hero, since the search result is
    // dereferenced unchecked.
    player::PlayerHero StoredHero() { return *Server::FindById(Stored<player::PlayerInfo>().heroes(), 101); }
};

// Follows damage and health training up a table of three levels. Damage costs gold. Health costs
// two items on the first level and 10 gold on the second, so both kinds of payment occur.
TEST_F(HeroScreen, TrainingPaysInGoldOrMaterialsAndEndsAtTheTopLevel) {
    SignInWith({.gold = 700});
    // A row holds the price for leaving its level and the bonus that applies on it. Row 3 has
    // bonuses but no prices, which makes it the top.
    SetRows<HeroIncConfig>({{.id = 1, .dmgItemneed = 500, .needtype1 = 1, .hpItemneed = 2, .needtype2 = 2},
                            {.id = 2,
                             .dmgItemneed = 500,
                             .dmgInc = 0.025f,
                             .needtype1 = 1,
                             .hpItemneed = 10,
                             .hpInc = 0.15f,
                             .needtype2 = 1},
                            {.id = 3, .dmgInc = 0.05f, .hpInc = 0.3f}});
    // Exactly the two items that the first health level costs, so the count reads "2/2" in green.
    Arrange([](Server::Session& session) { GrantItem(session, HeroConfig::GetItem(101)->hpneed, 2); });
    Click("btnProfession");
    EXPECT_EQ(TextOf("textHpItemCount"), "<color=#00ff00>2</color>/2");
    EXPECT_TRUE(IsShown("hpItem") && !IsShown("dmgItem"));

    // The preview takes the bonus from the next row: 0.025 in row 2 becomes 2.5%.
    EXPECT_EQ(TextOf("textDmgNext"), "→ 2.5%");
    Click("btnDmgUpgrade");
    WaitUntil([] { return TextOf("textDmgLevel") == "Lv2"; });
    EXPECT_EQ(TextOf("textDmgDesc"), "Damage +2.5%");
    // 700 gold less 500 leaves 200, too little for the next 500, so the count turns red and the
    // red point goes away.
    EXPECT_EQ(TextOf("textDmgItemCount"), "<color=#ff0000>200</color>/500");
    EXPECT_TRUE(!IsShown("dmgRedPoint") && Heard("gold") && ReportedToBoth("act_upgrade_damage"));
    // Forgets what was recorded up to here. The first training did send a C2SUpgradeHero, which
    // would otherwise make the next check fail.
    seen = {};
    Click("btnDmgUpgrade");
    EXPECT_TRUE(SawToast(Text::CannotTrain) && !seen.sent.Has<player::C2SUpgradeHero>());

    // Waiting for the new level inside the loop keeps the second press from going out before the
    // first has been answered. The first press spends the two items, the second 10 of the
    // remaining 200 gold.
    for (const char* level : {"Lv2", "Lv3"}) {
        Click("btnHpUpgrade");
        WaitUntil([&] { return TextOf("textHpLevel") == level; });
    }
    // The last row's level is the top: its bonus counts, and no price leads past it.
    EXPECT_EQ(TextOf("textHpDesc"), "Health +30%");
    EXPECT_EQ(TextOf("textHpNext"), "");
    EXPECT_EQ(TextOf("textHpItemCount"), "Fully trained");
    // Neither the red point nor a price icon may remain at the top level; the condition is false
    // only when both are gone.
    EXPECT_FALSE(IsShown("hpRedPoint") || Get<Image>("iconHpItem").sprite());
    seen = {};
    Click("btnHpUpgrade");
    EXPECT_FALSE(seen.sent.Has<player::C2SUpgradeHero>());
}

TEST_F(HeroScreen, ThePickerOffersOnlyAnOwnedHero) {
    SignInWith({.heroes = {108}});
    Click("btnProfession");
    EXPECT_EQ(Shown(), "Witch");
    // Opened from the main screen the panel has no callback to report to, so there is nothing to
    // confirm.
    EXPECT_FALSE(IsShown("PanelHeroInfo/btnGo"));
    Click("PanelHeroInfo/btnClose");

    std::vector<int> picked;
    // With a callback the panel acts as a picker. It starts on hero 105, who is not owned, so the
    // button stays hidden until an owned hero is tapped.
    Open("PanelHeroInfo", {105, HeroCallback([&](int heroId) { picked.push_back(heroId); })});
    EXPECT_FALSE(IsShown("PanelHeroInfo/btnGo"));
    // Both picks are made in the same panel without opening it again, so a pick must leave it
    // open.
    for (const int heroId : {108, 101}) {
        Click(Item(heroId));
        Click("PanelHeroInfo/btnGo");
    }
    EXPECT_THAT(picked, ElementsAre(108, 101));
}

TEST_F(HeroScreen, AHeroThatIsNotOwnedLeadsToWhereTheyAreFound) {
    SignIn();
    Click("btnProfession");
    // Clicking a hero who is not owned opens the way to get them instead of selecting them: for
    // 111 the building, for 102 a purchase with gold.
    Click(Item(111));
    EXPECT_EQ(TextOf("PanelBuildingUnlock/title"), "Chapel");
    Click("PanelBuildingUnlock/btnClose");

    Click(Item(102));
    Click("PanelHeroUnlock/btnGoldUnlock");
    WaitFor(Item(102) + "/toggle");
    // Buying a hero does not select them; it takes another click on their item.
    EXPECT_EQ(Shown(), "Witch");
    Click(Item(102));
    EXPECT_EQ(Shown(), "Spellbow");
}

TEST_F(HeroScreen, ASlotOffersTheStonesThatFitAndGivesUpItsOwn) {
    SignIn();
    // Three copies of one real rune keep the remaining columns valid. Of these, rune 1 is closed
    // to hero 101, rune 2 has colour 2, and only rune 3 has both colour 1 and hero101 set, so slot
    // 1 must offer exactly one stone.
    std::vector<RuneConfigItem> runes(3, *RuneConfig::First([](const auto& rune) { return rune.color == 1; }));
    for (int index = 0; index < 3; ++index) {
        runes[index].id = index + 1;
        runes[index].color = index == 1 ? 2 : 1;
        runes[index].hero101 = index == 0 ? 0 : 1;
    }
    SetRows<RuneConfig>(runes);
    int fitting = 0;
    Arrange([&](Server::Session& session) {
        // Each grant overwrites the variable, so it ends up with the guid of the last stone, made
        // from rune 3, the one that fits.
        for (const int runeId : {1, 2, 3}) fitting = GrantRuneStone(session, runeId);
    });
    Click("btnProfession");
    Click("btnRuneStone1");
    EXPECT_EQ(ShownChildren("PanelRuneStoneEquip/runeList/itemList"), 1);
    Click("PanelRuneStoneEquip/stone");
    WaitUntil([&] { return StoredHero().runestone1() == fitting; });
    EXPECT_FALSE(IsOpen("PanelRuneStoneEquip"));

    // The tip is opened on purpose, so that the last check can show that taking the stone off
    // closes it.
    Hover("btnRuneStone1");
    WaitFor("PanelTipsRune");
    // On a filled slot a click takes the stone off at once and does not open the list of stones.
    Click("btnRuneStone1");
    WaitUntil([&] { return StoredHero().runestone1() == kNoRuneStone; });
    EXPECT_TRUE(ReportedToBoth("act_equip_square"));
    EXPECT_FALSE(IsOpen("PanelRuneStoneEquip") || IsOpen("PanelTipsRune"));
}

TEST_F(HeroScreen, AMercenaryLeavesOnAClickOnTheirPortrait) {
    Arrange([](Server::Session& session) { EditHero(session, 101).set_employee(MercenaryConfig::list()[0]->id); });
    SignIn();
    Click("btnProfession");
    Click("PanelHeroInfo/btnEmployee");
    WaitFor("btnEmployeeAdd");
    // An employee id of 0 means that the hero goes alone.
    EXPECT_EQ(StoredHero().employee(), 0);
}

TEST_F(HeroScreen, OpeningAndClosingEachMoveTheTutorialOneStep) {
    SignIn();
    // Each step's save names the step that follows it. Opening the panel leads from 10005 to
    // 10006, and closing it leads on to 10007, which needs a row of its own because the tutorial
    // stops there.
    SetRows<TutorialConfig>({{.id = 10005, .save = 10006, .targetName = "a"},
                             {.id = 10006, .save = 10007, .targetName = "b"},
                             {.id = 10007, .save = 10008, .targetName = "c"}});
    GameManager::inst().enableGuide = true;
    Push<guide::S2CGuideData>("data { curGuideId: 10005 }");
    // While the tutorial stands at its step, a press on another button must not count, so no
    // report goes out for it.
    Click("btnRuneBox");
    EXPECT_FALSE(ReportedToBoth("act_click_runechest"));
    Click("btnProfession");
    EXPECT_EQ(ModelGuide::inst().curGuideId(), 10006);
    Click("PanelHeroInfo/btnClose");
    EXPECT_EQ(ModelGuide::inst().curGuideId(), 10007);
}

TEST_F(HeroScreen, TheGrowthPreviewStaysBetweenTheFirstAndTheTenthLevel) {
    SignIn();
    Click("btnProfession");
    Click("btnDetail");
    Click("btnSubLevel");
    EXPECT_EQ(TextOf("PanelHeroDetail/textLevel"), "Lv1");
    // Eleven presses from level 1 would reach 12; the preview has to stop at 10. The press on
    // minus before must likewise leave it at 1.
    for (int press = 0; press < 11; ++press) Click("btnAddLevel");
    EXPECT_EQ(TextOf("PanelHeroDetail/textLevel"), "Lv10");
    EXPECT_EQ(TextOf("textHp"), ToText(Value::HeroHealthAt(10)));
}

TEST_F(HeroScreen, ThePlainChoiceBeginsAtTheFirstHero) {
    SignIn();
    std::vector<int> picked;
    Open("PanelHeroChoice", {HeroCallback([&](int heroId) { picked.push_back(heroId); })});
    Click("btnConfirm");
    // Confirming without a tap returns the first hero, 101. Item 14 counts from zero, so it is
    // hero 101 + 14 = 115.
    Click("itemList/[14]");
    Click("btnConfirm");
    EXPECT_THAT(picked, ElementsAre(101, 115));
}

TEST_F(HeroScreen, ThePaneIsLockedUnlessItsHeroIsOwnedAndTrainsSilently) {
    SignIn();
    // Builds the pane from its prefab under the main panel and so tests it without the hero panel
    // around it.
    const Handle<UIViewHeroInfo> pane =
        ResourceManager::inst().InstantiateGameObject<UIViewHeroInfo>("Widget/HeroPane", &NodeAt("PanelMain"));
    // Hero 0 stands for no hero: an empty name and a locked pane. The owned hero 101 comes last
    // because the training below acts on whoever the pane shows.
    for (const auto& [heroId, name] : {std::pair{0, ""}, {108, "Warrior"}, {101, "Witch"}}) {
        pane->RefreshHeroInfo(heroId);
        EXPECT_EQ(TextOf("heroname"), name);
        EXPECT_EQ(IsShown("lockObj"), heroId != 101);
        EXPECT_EQ(IsShown("btnRuneStone0"), heroId == 101);
    }
    Click("btnDmgUpgrade");
    WaitUntil([&] { return StoredHero().damagelevel() == 2; });
    // The same training in the hero panel plays the sound and sends the report; the pane on its
    // own must do neither.
    EXPECT_FALSE(Heard("gold") || ReportedToBoth("act_upgrade_damage"));
}

}  // namespace

// The run's map: its row, options, abilities and drawer.
#include "game/core/GameManager.h"
#include "game/models/ModelGuide.h"
#include "game/tables/AdvanAreaConfig.h"
#include "game/tables/MissionConfig.h"
#include "game/tables/OptionsConfig.h"
#include "game/tables/Text.h"
#include "game/tables/TutorialConfig.h"
#include "game/ui/adventure/map/MapTexts.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "server/adventure/RunHero.h"
#include "tests/game/ui/adventure/RunScreenTest.h"

using namespace adventure;

namespace {

// Works on both ends of the row: PushRun and AddCells shape what the client is told, and
// ShownGuids reads back what stands on the screen, which lags behind the run while cells leave and
// arrive.
class RunMap : public RunScreenTest<GameTest> {
protected:
    // Reads the widgets from left to right rather than the run's data, so a cell that is still
    // leaving counts and one that has not yet arrived does not.
    std::vector<int> ShownGuids() {
        std::vector<int> guids;
        for (int position = 0; position < ShownChildren("PanelAdventureMain/cellList"); ++position)
            guids.push_back(Get<PanelAdventureMainCellItem>(CellAt(position)).GetInfo().guid());
        return guids;
    }
    // Starts from a copy of the current run, because the update carries a whole run: fields that
    // the change leaves alone keep their values instead of being emptied.
    void PushRun(const std::function<void(AdventureInfo&)>& change) {
        S2CUpdateAdventureInfo update;
        *update.mutable_info() = Run();
        change(*update.mutable_info());
        Push(update);
    }
    static void AddCells(AdventureInfo& run, std::initializer_list<int> guids) {
        for (int guid : guids) *run.add_cellinfos() = Make<CellInfo>(Format("guid: {0} cellId: 1008", guid));
    }
};

TEST_F(RunMap, CellsLeaveOneByOneAndThenTheNewOnesArrive) {
    StartRun();
    EXPECT_TRUE(Heard(AdvanAreaConfig::GetItem(kFirstAreaId)->sound));
    const std::vector<int> before = ShownGuids();
    Push<S2CWinBattleCell>(Format("guid: {0}", before[2]));
    PushRun([](AdventureInfo& run) {
        // The later index goes first: deleting index 0 first would move the third cell to index 1,
        // and the second call would miss it.
        run.mutable_cellinfos()->DeleteSubrange(2, 1);
        run.mutable_cellinfos()->DeleteSubrange(0, 1);
        AddCells(run, {901, 902});
        run.set_cellcount(4);
    });
    // The cell that was dropped is gone at once, but the one that was won still stands, and the
    // count keeps its old 5 although the update says 4.
    EXPECT_THAT(ShownGuids(), testing::ElementsAre(before[1], before[2]));
    EXPECT_EQ(TextOf("PanelAdventureMain/textCellCount"), "5");
    EXPECT_FALSE(IsShown("PanelAdventureMain/coinAnim"));

    Wait(0.45f);
    EXPECT_THAT(ShownGuids(), testing::ElementsAre(before[1]));
    EXPECT_EQ(TextOf("PanelAdventureMain/textCellCount"), "4");
    EXPECT_TRUE(IsShown("PanelAdventureMain/coinAnim"));
    // 0.8 seconds after the update the first new cell has come and the second has not: they arrive
    // in turn, not together.
    Wait(0.35f);
    EXPECT_THAT(ShownGuids(), testing::ElementsAre(before[1], 901));

    WaitForRow();
    EXPECT_THAT(ShownGuids(), testing::ElementsAre(before[1], 901, 902));
    EXPECT_EQ(NodeAt("PanelAdventureMain/row").childCount(), 1) << "the cells that left are destroyed";
    for (int position : {1, 2})
        EXPECT_LT(NodeAt(CellAt(position - 1)).screenRect().max.x, NodeAt(CellAt(position)).screenRect().min.x);
}

TEST_F(RunMap, UpdatesInMidAnimationAndADroppedRunLeaveTheRowWhole) {
    StartRun();
    // Three updates with guids from 901, 904 and 907 each replace the whole row. Half a second is
    // too short for a row to leave and arrive, as the test above shows, so each later update
    // interrupts the animation of the one before.
    for (int guid = 901; guid < 910; guid += 3) {
        PushRun([=](AdventureInfo& run) {
            run.clear_cellinfos();
            AddCells(run, {guid, guid + 1, guid + 2});
        });
        Wait(0.5f);
    }
    WaitForRow();
    EXPECT_THAT(ShownGuids(), testing::ElementsAre(907, 908, 909));
    for (int position : {0, 1, 2}) EXPECT_EQ(NodeAt(CellAt(position)).scale(), Vec2(1));

    // The row empties and the run fails with no wait between, so the failure arrives before the
    // cells have had time to leave.
    PushRun([](AdventureInfo& run) { run.clear_cellinfos(); });
    Push<S2CAdventureFail>();
    EXPECT_TRUE(Heard("JobLost_101"));
    Wait(1.5f);
    Click("PanelAdventureFail/btnSure");
    WaitForState(GameState::Main);
}

TEST_F(RunMap, OneCellIsSelectedAtATimeWithItsTipAndOptions) {
    StartRun();
    SetRow({{.monsterId = kSlime}, {CellId::Well}});
    Select(0);
    EXPECT_TRUE(IsOpen("PanelTipsAdventureMonster"));
    EXPECT_TRUE(Heard("zhandou"));
    // Hurt takes 50 and the sip gives back 20, hence the 30 that are missing below. Without the
    // loss first there would be nothing to heal.
    Change([](Server::Run& run) { Hurt(run, 50); });
    ClickOption(1);
    EXPECT_FALSE(IsOpen("PanelTipsAdventureMonster"));
    EXPECT_EQ(ShownChildren(CellAt(0) + "/optionList"), 0);

    EXPECT_EQ(TextOf("PanelAdventureMain/textHeroHP"), ToText(Run().heroinfo().hpmax() - 30));
    EXPECT_TRUE(IsShown("PanelAdventureMain/addHpAnim"));
    // A use mark changes its picture once it is spent: after one sip the first differs from the
    // second, while the second and third are still alike.
    const auto drop = [&](int index) {
        return Get<Image>(Format("{0}/useCountList/[{1}]", CellAt(1), index)).sprite();
    };
    EXPECT_NE(drop(0), drop(1));
    EXPECT_EQ(drop(1), drop(2));
    EXPECT_EQ(ShownChildren(CellAt(1) + "/optionList"), 2) << "a cell stays selected through an update";
}

TEST_F(RunMap, PricedOptionsAreRefusedOneCoinShort) {
    StartRun();
    DropMissions();
    const int tonic = OptionsConfig::GetItem(OptionId::BuyTonic)->param[1];
    // The tonic's price is read from the table and the tailor's is written out. Each cell is tried
    // at one coin less, where nothing may be sent, and at the exact price, which must leave 0.
    for (const auto& [cellId, price] : {std::pair{CellId::Alchemist, tonic}, {CellId::Tailor, 60}}) {
        SetRow({{cellId}});
        SetCoins(price - 1);
        // Cleared for each cell, or the option sent in the first round would be found in the
        // second.
        seen = {};
        ClickOption(0);
        EXPECT_TRUE(SawToast(Text::NotEnoughAdventureCoins));
        EXPECT_FALSE(seen.sent.Has<C2SDoOption>());
        SetCoins(price);
        ClickOption(0);
        EXPECT_EQ(TextOf("PanelAdventureMain/textCoin"), "0");
    }
}

// Two clicks that land before the answer ask twice. The chest opens once; the second asking names a cell that has
// gone, and the server's refusal is logged as every refused option is.
TEST_F(RunMap, AnOptionClickedTwiceWithinAFramePaysOnceAndTheRowPlaysOn) {
    StartRun();
    DropMissions();
    SetRow({{CellId::TreasureChest}, {CellId::TreasureChest}});
    SetCoins(0);
    const int chest = ShownGuids()[0];
    Select(0);
    seen = {};
    // The point is taken once and the input goes straight to the scene, so that both clicks land
    // before the next Step.
    const Vec2 option = CenterOf(CellAt(0) + "/option[0]");
    for (int click = 0; click < 2; ++click) {
        Scene::inst().HandleInput(Input::PointerDown{option});
        Scene::inst().HandleInput(Input::PointerUp{option});
    }
    Step();
    WaitForRow();
    EXPECT_EQ(std::ssize(seen.sent.All<C2SDoOption>()), 2);
    EXPECT_EQ(log.Take("adventure option error"), 1);
    // The two parameters are the least and the greatest payment. The coins were set to 0, so the
    // total is what the chest has paid.
    const std::vector<int>& pay = OptionsConfig::GetItem(OptionId::OpenChest)->param;
    const int coins = Run().coin();
    EXPECT_TRUE(coins >= pay.at(0) && coins <= pay.at(1)) << coins;
    EXPECT_EQ(TextOf("PanelAdventureMain/textCoin"), ToText(coins));
    EXPECT_THAT(ShownGuids(), testing::Not(testing::Contains(chest)));

    const int next = ShownGuids()[0];
    ClickOption(0);
    WaitForRow();
    EXPECT_GT(Run().coin(), coins);
    EXPECT_THAT(ShownGuids(), testing::Not(testing::Contains(next)));
}

// Nothing is held back while an answer is late: each press of the well's option is a sip.
TEST_F(RunMap, EachPressOfAnOptionCountsAlsoWhileTheAnswerIsLate) {
    StartRun();
    DropMissions();
    SetRow({{CellId::Well}});
    seen = {};
    PauseServer();
    ClickOption(0);
    Click(CellAt(0) + "/option[0]");
    EXPECT_EQ(std::ssize(seen.sent.All<C2SDoOption>()), 2);
    ResumeServer();
    WaitUntil([] { return Run().cellinfos(0).usecount() == 2; }, "two sips");
    WaitForRow();
    const auto drop = [&](int index) {
        return Get<Image>(Format("{0}/useCountList/[{1}]", CellAt(0), index)).sprite();
    };
    EXPECT_EQ(drop(0), drop(1));
    EXPECT_NE(drop(1), drop(2));
}

TEST_F(RunMap, AnAbilityIsSentOnlyWithATargetThatSuitsIt) {
    // The values are the places of the cells in the row set below, so a position serves as an
    // index too; None marks a case with nothing selected.
    enum Position { None = -1, Monster, Well, Tavern, Merchant, Satchel };
    // A refusal is the id of the text shown when nothing is sent, and 0 stands for an ability that
    // is sent. Ability 110, for example, is refused on the well with 250 and sent on the monster.
    const struct {
        int ability;
        Position selected;
        int refusal;
    } cases[] = {
        {101, Well, 0},      {103, Tavern, 253}, {103, Merchant, 0},  {110, Well, 250},  {110, Monster, 0},
        {111, Monster, 251}, {111, Well, 0},     {112, None, 252},    {113, Monster, 0}, {115, Well, 254},
        {115, Tavern, 0},    {115, Merchant, 0}, {115, Satchel, 254},
    };
    StartRun();
    SetRow({{.monsterId = kSlime}, {CellId::Well}, {CellId::Tavern}, {CellId::Merchant}, {CellId::LostSatchel}});
    // With the server paused no answer can change the row or the ability between cases, so the
    // positions hold for the whole table.
    PauseServer();
    Position selected = None;
    for (const auto& test : cases) {
        SCOPED_TRACE(Format("ability {0} on cell {1}", test.ability, test.selected));
        PushRun([&](AdventureInfo& run) { run.mutable_abilityinfo()->set_ablilityid(test.ability); });
        // Clicking the toggle of the selected cell deselects it, so this needs the position from
        // the case before, which the next line overwrites.
        if (test.selected == None) Click(CellAt(selected) + "/toggle");
        if ((selected = test.selected) != None) Select(selected);
        for (const char* screen : {"PanelCardChoice", "PanelCardDelete"}) PanelManager::inst().ClosePanel(screen);
        seen = {};
        Click("PanelAdventureMain/ability");
        ASSERT_EQ(seen.sent.Has<C2SUseAbility>(), test.refusal == 0);
        // A sent ability names its target by guid, except 101, which sends 0 although the well is
        // selected.
        if (test.refusal != 0)
            EXPECT_TRUE(SawToast(test.refusal));
        else
            EXPECT_EQ(seen.sent.Last<C2SUseAbility>().param1(), test.ability == 101 ? 0 : ShownGuids()[selected]);
    }

    // Two abilities and one that is still cooling down send no message when pressed. The last
    // update brings the cooldown of 2 that is read below.
    for (const char* silent : {"ablilityId: 104", "ablilityId: 106", "ablilityId: 101 coldDown: 2"}) {
        PushRun([&](AdventureInfo& run) { *run.mutable_abilityinfo() = Make<AbilityInfo>(silent); });
        seen = {};
        Click("PanelAdventureMain/ability");
        EXPECT_TRUE(seen.sent.empty()) << silent;
    }
    EXPECT_TRUE(IsShown("PanelAdventureMain/previewCells"));
    EXPECT_EQ(TextOf("PanelAdventureMain/textCooldown"), "2");
}

TEST_F(RunMap, AnAbilityThatOnlyTheServerTurnsDownSaysSo) {
    StartRun();
    Change([](Server::Run& run) { run.info.mutable_abilityinfo()->set_ablilityid(AbilityId::Transmute); });
    SetRow({{.monsterId = kSpiderQueen, .isBoss = true}, {CellId::Well}});
    // The client lets both through and the server decides: the boss at position 0 brings the
    // toast, the well at position 1 does not.
    for (const int position : {0, 1}) {
        Select(position);
        seen = {};
        Click("PanelAdventureMain/ability");
        WaitForRow();
        EXPECT_EQ(SawToast(MapText::AbilityHasNoEffect), position == 0);
    }
}

TEST_F(RunMap, WhatAnUpdateBringsIsToldForAWhileButNotBeforeTheAwardIsTaken) {
    StartRun();
    DropMissions();
    const std::string news = "PanelAdventureMain/news";
    Change([](Server::Run& run) {
        AddCoins(run, 12);
        Hurt(run, 20);
        GainCard(run, kIronSword);
        GainRune(run);
    });
    ASSERT_EQ(ShownChildren(news), 4);
    EXPECT_EQ(TextOf(news + "/[0]/text"), "+12 coins");
    EXPECT_EQ(TextOf(news + "/[1]/text"), "-20 health");
    EXPECT_TRUE(IsShown("PanelAdventureMain/bagDot"));
    // Long enough for the lines to run out, so the zero below also shows that putting the card in
    // its slot tells nothing new.
    Wait(4);
    Change([](Server::Run& run) { PutInSlot(run, kIronSword); });
    EXPECT_EQ(ShownChildren(news), 0);
    EXPECT_FALSE(IsShown("PanelAdventureMain/bagDot"));

    // Rising a level opens the award, and its news waits behind it: nothing is told until the
    // award has been picked up.
    Change([](Server::Run& run) { RaiseToLevel(run, 2); });
    EXPECT_EQ(ShownChildren(news), 0);
    Click("PanelUpgradeAward/btnPickUp");
    Wait(0.3f);
    EXPECT_GE(ShownChildren(news), 2);
}

TEST_F(RunMap, TheComingCellsAndTheNewsNeverCoverEachOther) {
    StartRun();
    DropMissions();
    Change([](Server::Run& run) { run.info.mutable_abilityinfo()->set_ablilityid(AbilityId::Foresight); });
    const auto newsCovers = [&](const std::string& other) {
        return NodeAt("PanelAdventureMain/news").screenRect().Overlaps(NodeAt(other).screenRect());
    };
    // Fills the news with four lines. The ASSERT leaves just this lambda when it fails, and the
    // test goes on.
    const auto tellFourThings = [&] {
        Change([](Server::Run& run) {
            AddCoins(run, 12);
            Hurt(run, 20);
            GainCard(run, kIronSword);
            GainRune(run);
        });
        ASSERT_EQ(ShownChildren("PanelAdventureMain/news"), 4);
    };
    tellFourThings();
    // The place of the news while no coming cells show; it must return to exactly this place once
    // they are closed.
    const Rect beside = NodeAt("PanelAdventureMain/news").screenRect();
    Click("PanelAdventureMain/ability");
    ASSERT_TRUE(IsShown("PanelAdventureMain/previewCells"));
    tellFourThings();
    EXPECT_FALSE(newsCovers("PanelAdventureMain/previewCells"));
    for (int position = 0; position < std::ssize(ShownGuids()); ++position) EXPECT_FALSE(newsCovers(CellAt(position)));

    Click("PanelAdventureMain/ability");
    EXPECT_FALSE(IsShown("PanelAdventureMain/previewCells"));
    EXPECT_EQ(NodeAt("PanelAdventureMain/news").screenRect(), beside);
}

TEST_F(RunMap, AFinishedMissionStaysUntilClosedAndCoversNothingOfTheMapOrTheBattle) {
    StartRun();
    DropMissions();
    SetRow({{CellId::Well}, {CellId::Alchemist}, {.monsterId = kSlime}});
    Change([](Server::Run& run) { run.info.mutable_abilityinfo()->set_ablilityid(AbilityId::Foresight); });
    Click("PanelAdventureMain/ability");
    Change([](Server::Run& run) {
        AddCoins(run, 12);
        Hurt(run, 20);
        GainCard(run, kIronSword);
        GainRune(run);
    });
    Push<mission::S2CMissionFinish>("heroId: 101 mission { id: 1 gold: 10 }");
    // Half a minute passes and the mission is still there; the next one then takes its place in
    // the same panel.
    Wait(30);
    EXPECT_EQ(TextOf("PanelMissionFinish/textGold"), "10");
    Push<mission::S2CMissionFinish>("heroId: 101 mission { id: 9 targetValue: 4 gold: 20 }");
    Wait(1);
    EXPECT_EQ(TextOf("PanelMissionFinish/textGold"), "20");
    EXPECT_EQ(TextOf("PanelMissionFinish/textMissionName"), MissionConfig::GetItem(9)->name);

    std::vector<std::string> covered;
    // Collects each path that the banner covers, so that a failure names them all at once.
    const auto check = [&](const std::string& path) {
        if (NodeAt("PanelMissionFinish/banner").screenRect().Overlaps(NodeAt(path).screenRect()))
            covered.push_back(path);
    };
    for (const std::string path : {"header", "news", "previewCells", "road", "ability", "btnBag"})
        check("PanelAdventureMain/" + path);
    // A cell shows its options while it is selected, so each is selected before its options are
    // measured.
    for (int position = 0; position < 3; ++position) {
        Select(position);
        check(CellAt(position));
        for (int option = 0; option < ShownChildren(CellAt(position) + "/optionList"); ++option)
            check(Format("{0}/option[{1}]", CellAt(position), option));
    }
    EXPECT_THAT(covered, testing::IsEmpty());
    Click("PanelMissionFinish/btnClose");
    EXPECT_FALSE(IsOpen("PanelMissionFinish"));

    ClickOption(2);
    WaitForState(GameState::Battle);
    Wait(3);
    Push<mission::S2CMissionFinish>("heroId: 101 mission { id: 9 targetValue: 4 gold: 20 }");
    Wait(1);
    EXPECT_EQ(TextOf("PanelMissionFinish/textMissionName"), MissionConfig::GetItem(9)->name);
    for (const std::string path : {"battleCardList", "btnEndTurn", "btnSetting", "btnWin"})
        check("PanelBattle/" + path);
    for (const std::string side : {"self", "enemy"})
        for (const std::string path : {"animPlayer", "textName", "hpTrigger", "mpTrigger", "tokenList", "listHandCards",
                                       "textHandCardCount", "textDrawCardCount", "textDeckCount", "textGraveyardCount"})
            check(Format("PanelBattle/{0}/{1}", side, path));
    for (const std::string path : {"manaCrystal", "itemParent", "viewSkill", "btnDeck", "btnGraveyard"})
        check("PanelBattle/self/" + path);
    EXPECT_THAT(covered, testing::IsEmpty());
    Click("PanelMissionFinish/btnClose");
    EXPECT_FALSE(IsOpen("PanelMissionFinish"));
}

TEST_F(RunMap, ATutorialStepEndsOnlyWithTheCellOrOptionThatItNames) {
    StartRun();
    SetRow({{CellId::Well}, {CellId::Alchemist}});
    SetCoins(0);
    // Three steps replace the shipped ones. Choosing the alchemist ends the first, pressing its
    // option ends the second, and the third names no target.
    TableStore::Contents steps;
    const auto addStep = [&](int id, const std::string& target) {
        TutorialConfigItem step;
        step.id = id;
        // Both fields name the following step, so ending step 1 leads to 2 and ending 2 leads to
        // 3.
        step.save = step.flush = id + 1;
        step.targetName = target;
        steps.Add(id, std::make_shared<TutorialConfigItem>(step));
    };
    addStep(1, "item#1015#0");
    addStep(2, "1015#0#206");
    addStep(3, "");
    const TableStore::Contents shipped = *TutorialConfig::store().contents();
    TutorialConfig::store().Replace(steps);
    GameManager::inst().enableGuide = true;
    Push<guide::S2CGuideData>("data { curGuideId: 1 }");

    ClickOption(0);
    EXPECT_EQ(ModelGuide::inst().curGuideId(), 1);
    Select(1);
    EXPECT_EQ(ModelGuide::inst().curGuideId(), 2);
    // The step counts the press and not the purchase: with 0 coins nothing is bought, yet it ends.
    ClickOption(1);
    EXPECT_EQ(ModelGuide::inst().curGuideId(), 3) << "even though the coins are short";
    TutorialConfig::store().Replace(shipped);
}

TEST_F(RunMap, TheDrawerShowsNineSpoilsAndTheBackgroundClosesIt) {
    StartRun();
    PushRun([](AdventureInfo& run) {
        for (int count = 1; count <= 12; ++count)
            *run.add_gotitems() = Server::MakeStack(Server::Currency::Gold, count);
    });
    Click("PanelAdventureMain/btnBox");
    EXPECT_EQ(ShownChildren("PanelAdventureMain/gotItem/item/itemList"), 9);
    Click("PanelAdventureMain/btnBackGround");
    EXPECT_FALSE(IsShown("PanelAdventureMain/gotItem"));

    for (const bool open : {true, false}) {
        Click("PanelAdventureMain/btnMission");
        EXPECT_EQ(IsOpen("PanelMission"), open);
    }
}

TEST_F(RunMap, TheBackgroundFollowsTheFloorAsFarAsThereArePictures) {
    StartRun();
    // Pushes the floor and returns the picture that it brings. Floor 4 has none of its own and
    // keeps that of floor 3.
    const auto backgroundOn = [&](int floor) {
        PushRun([=](AdventureInfo& run) { run.set_curfloor(floor); });
        return Get<Image>("PanelAdventureMain/background").sprite();
    };
    const auto first = backgroundOn(1), third = backgroundOn(3);
    EXPECT_NE(first, third);
    EXPECT_EQ(backgroundOn(4), third);
}

}  // namespace

// The hero ground, the dungeon and the ladder, played by clicks, and their stops in the screen tour.
#include "game/core/GameStateManager.h"
#include "game/models/ModelDungeon.h"
#include "game/models/ModelHeroGround.h"
#include "game/models/ModelLadder.h"
#include "game/tables/PvpmonthConfig.h"
#include "game/tables/PvprobotConfig.h"
#include "game/tables/Text.h"
#include "server/adventure/runs.pb.h"
#include "server/battle/Battles.h"
#include "server/dungeon/Dungeon.h"
#include "server/ladder/Places.h"
#include "tests/support/Duelist.h"
#include "tests/support/KeptHeroes.h"
#include "tests/support/NextMonth.h"
#include "tests/support/ScreenTour.h"

namespace {

using dungeon::DungeonData;
using Server::Session;
using testing::ElementsAre;

// `Base` is GameTest or ScreenTour.
template <class Base>
class CampaignTest : public Base {
protected:
    // Heroes 101, 102, ..., each of a higher level and a later area.
    void SignInWithKept(
        int count, const Server::Features::Hook& more = [](Session&) {}) {
        // The caller's hook runs after the heroes are kept, so it acts on a session that already
        // has them. With count 6 and BringHeroHome in the hook, the newcomer finds six heroes in
        // place. A count of 0 leaves the ground empty.
        this->Arrange([&](Session& session) {
            for (int slot = 0; slot < count; ++slot) KeepHero(session, 101 + slot, 8 + slot, 101 + slot);
            more(session);
        });
        // Tests below lean on these balances. With 1200 gold, the first purchase of dungeon
        // challenges goes through, and the second, at 1000, is refused until the test raises the
        // gold.
        this->SignInWith({.gold = 1200, .diamond = 60});
    }
    void Visit(const std::string& place) {
        // The village panel is opened only if it is closed, so a test may visit several places in
        // turn, or the same one twice.
        if (!this->IsOpen("PanelVillage2")) this->Click("PanelMain/btnDown");
        this->Click("PanelVillage2/" + place);
        this->Wait(0.1f);
    }
    // The slot is a position on the page that the picker shows first. Heroes on later pages need a
    // click on btnRight before btnConfirm, as the dungeon test does for its fifth hero.
    void Pick(const std::string& screen, int slot = 0) {
        this->Click(screen + "/btnSelectHero");
        this->Click(Format("PanelHeroGround/slot[{0}]/btnConfirm", slot));
    }
    void ChangeDungeon(const std::string& fields) {
        this->Arrange([&](Session& session) {
            // MergeFrom overwrites the single fields named in the text, appends to repeated ones
            // and leaves the rest of the stored data as it was. The push is needed because editing
            // the session alone does not tell the client.
            session.Edit<DungeonData>().MergeFrom(Make<DungeonData>(fields));
            Server::PushDungeon(session);
        });
    }
    void Decide(bool win) {
        // The outcome is forced only once the client is in the battle and the duel waits for a
        // move. This also makes Decide usable right after a click on btnChallenge or after a
        // restart.
        this->WaitForState(GameState::Battle);
        Duelist(*this).WaitForMove();
        this->Arrange([=](Session& session) { Server::DecideBattle(session, win); });
    }
    void ChallengeOpponent(int index) {
        // Selecting comes first, because the challenge button stays hidden until an opponent is
        // selected.
        this->Click(Format("PanelLadder/opponent[{0}]", index));
        this->Click("PanelLadder/btnChallenge");
    }
    void PassToNextMonth() {
        // The step is computed from the current server time, so it crosses the month's end
        // whatever the day on which the test starts. The daily and monthly rewards that the tour
        // claims depend on it.
        this->PassServerTime(TimeToNextMonth(this->serverTime()));
        this->Wait(0.1f);
    }
};

using HeroGroundScreens = CampaignTest<GameTest>;
using DungeonScreens = CampaignTest<GameTest>;
using LadderScreens = CampaignTest<GameTest>;

TEST_F(HeroGroundScreens, PagesEndWithTheLockedSlotAndEachPushLeadsBackToTheFirst) {
    SignInWithKept(5);
    Visit("btnHeroGround");
    // On the first page there is nothing to the left, the locked slot is further on, and the
    // confirm button is absent because the ground was opened from the village and not to pick a
    // hero.
    EXPECT_FALSE(IsShown("btnExpand") || IsShown("PanelHeroGround/btnLeft") || IsShown("btnConfirm"));
    Click("PanelHeroGround/btnRight");
    EXPECT_EQ(TextOf("textPage"), "2/2");
    // Four slots fill a page. Six slots give 4 + 2, so the last page lists two, though only one of
    // them holds a hero; btnExpand stands beside them and is not counted in uiList.
    EXPECT_EQ(ShownChildren("uiList"), 2);
    EXPECT_EQ(TextOf("btnExpand/textCost"), "50)");
    Click("btnExpand");
    // The expansion adds two slots. Eight slots fill two pages, the locked one moves to a third,
    // and the update has put the view back on page one.
    WaitUntil([] { return TextOf("textPage") == "1/3"; });
    EXPECT_TRUE(ReportedToBoth("act_herosquare_expand"));

    // Two clicks are needed because the view was reset. The third page holds nothing but the
    // locked slot, hence the empty list.
    Click("PanelHeroGround/btnRight");
    Click("PanelHeroGround/btnRight");
    EXPECT_EQ(ShownChildren("uiList"), 0);
    Click("btnExpand");
    EXPECT_TRUE(SawToast(Text::CannotAfford));
    // Page two begins with the fifth hero, so the first retirement button there must send index 4:
    // the index counts across pages, not within one. Four of the five heroes remain, in eight
    // slots.
    Click("PanelHeroGround/btnLeft");
    Click("btnRetirement");
    WaitUntil([] { return TextOf("PanelHeroGround/textCount") == "Heroes: 4/8"; });
    EXPECT_EQ(seen.sent.Last<heroGround::C2SDeleteHeroGround>().index(), 4);
    EXPECT_TRUE(ReportedToBoth("act_removehero"));
}

TEST_F(HeroGroundScreens, AHeroBeyondItsTablesKeepsItsSlotButShowsNoNumbers) {
    SignInWithKept(0);
    Visit("btnHeroGround");
    // The first hero is valid. Each of the others breaks one lookup: a level of 99, an area 9999
    // and a hero 999. Pushing them directly puts values on the screen that the test's own heroes
    // never have.
    Push<heroGround::S2CUpdateHeroGroundInfo>(
        "info { infos { heroId: 101 level: 1 adventureId: 101 hp: 30 mp: 4 }"
        "       infos { heroId: 101 level: 99 adventureId: 101 hp: 30 mp: 4 }"
        "       infos { heroId: 101 level: 1 adventureId: 9999 hp: 30 mp: 4 }"
        "       infos { heroId: 999 level: 1 adventureId: 101 hp: 30 mp: 4 } }");
    EXPECT_THAT(TextsOf("slot[0]/FighterStats"), ElementsAre("30", "4", testing::Not("")));
    for (const char* slot : {"slot[1]", "slot[2]", "slot[3]"}) {
        EXPECT_THAT(TextsOf(Format("{0}/FighterStats", slot)), ElementsAre("", "", "")) << slot;
        // The button has to stay, or the player could not free a slot held by such a hero.
        EXPECT_TRUE(IsShown(Format("{0}/btnRetirement", slot))) << slot;
    }
    // The test does not fix how often the screen looks a row up, so one logged miss or more will
    // do.
    EXPECT_GE(log.Take("find error AdvanAreaConfig9999"), 1);
    EXPECT_GE(log.Take("find error HerogrowConfig999"), 1);
}

TEST_F(HeroGroundScreens, OnAFullGroundAHeroIsKeptAfterAnotherHasRetired) {
    // Six heroes fill the six slots, so hero 115 comes home to a full ground and the first click
    // on btnSave leads to the expansion popup instead of saving.
    SignInWithKept(6, [](Session& session) { BringHeroHome(session, 115); });
    Click("PanelHeroGroundSave/btnSave");
    EXPECT_TRUE(ReportedToBoth("act_savehero"));
    Click("PanelHeroGroundExpand/btnDelete");
    Click("btnRetirement");
    Click("PanelHeroGround/btnClose");
    // Making room must not save the newcomer by itself. The request goes out only on the second
    // click on btnSave.
    EXPECT_FALSE(seen.sent.Has<heroGround::C2SSaveGroundHero>());
    Click("PanelHeroGroundSave/btnSave");
    // Retiring one of six leaves indexes 0 to 4 in use, as later heroes move up, so the newcomer
    // lands at index 5.
    WaitUntil([] { return ModelHeroGround::inst().GetHero(5)->heroid() == 115; });
    EXPECT_FALSE(IsOpen("PanelHeroGroundSave"));
}

TEST_F(HeroGroundScreens, AHeroWhoIsLetGoIsNotAskedAboutAgain) {
    SignInWithKept(0, [](Session& session) { BringHeroHome(session, 101); });
    Click("PanelHeroGroundSave/btnGiveUp");
    Wait(0.1f);
    // The restart shows that the refusal reached the server: if it were kept in the client alone,
    // the question would come back at the next sign-in.
    Restart();
    EXPECT_FALSE(IsOpen("PanelHeroGroundSave") || ModelHeroGround::inst().GetHero(0));
}

TEST_F(DungeonScreens, AChallengeNeedsAHeroAndAnOpenLevelWhichOutlastsAPageFlip) {
    SignInWithKept(5);
    Visit("btnDungeon");
    EXPECT_FALSE(IsShown("PanelDungeon/btnRight"));
    EXPECT_EQ(TextOf("PanelDungeon/textRank"), "-");
    // The hero is checked before the level: with neither chosen, the toast asks for the hero. The
    // second attempt has a hero, but level[1] is still locked, so the click on it selects nothing
    // and the toast asks for a level.
    Click("btnChallenge");
    EXPECT_TRUE(SawToast(Text::ChooseDungeonHero));
    Pick("PanelDungeon");
    Click("level[1]");
    Click("btnChallenge");
    EXPECT_TRUE(SawToast(Text::ChooseDungeonLevel));

    ChangeDungeon("currentLevel: 6");
    // This pick replaces the earlier one. The first hero on page two is the fifth, which is sent
    // as heroIndex 4.
    Click("btnSelectHero");
    Click("PanelHeroGround/btnRight");
    Click("btnConfirm");
    Click("level[2]");
    // The level is chosen on the first page and the page is turned before the challenge. The
    // message must still carry level 3, from level[2], and not a level of the page now shown.
    Click("PanelDungeon/btnRight");
    Click("btnChallenge");
    Decide(false);
    EXPECT_EQ(seen.sent.Last<dungeon::C2SBeginDungeonBattle>().ShortDebugString(), "heroIndex: 4 level: 3");
    EXPECT_TRUE(ReportedToBoth("act_stage3_enter"));
    WaitForState(GameState::Main);
    // A lost battle uses up a challenge too.
    EXPECT_EQ(TextOf("PanelDungeon/textChallengeTimes"), "1/5");
}

TEST_F(DungeonScreens, ABattleOutlastsARestartAndStillLeadsBackToTheDungeon) {
    SignInWithKept(1);
    Visit("btnDungeon");
    Pick("PanelDungeon");
    Click("level[0]");
    Click("btnChallenge");
    WaitForState(GameState::Battle);
    Restart();
    // Decide first waits for the battle state, so it passes only if the restarted client returns
    // to the unfinished battle. The result must then lead to the dungeon screen, though that
    // screen was never opened since the restart.
    Decide(true);
    Click("PanelDungeonBattleResult/btnClose");
    WaitForState(GameState::Main);
    EXPECT_TRUE(IsShown("PanelDungeon/level[0]/pass"));
    Hover("ruleTips");
    WaitFor("PanelTipsDungeonRule");
}

TEST_F(DungeonScreens, ThePopupsFollowEachPurchase) {
    SignInWithKept(0);
    Visit("btnDungeon");
    Click("btnAddChallengeTimes");
    Click("btnBuy");
    // The price shown after the first purchase is that of the second. What is left of the 1200
    // gold falls short of 1000, so the next click is refused.
    WaitUntil([] { return TextOf("costCoin") == "1000"; });
    Click("btnBuy");
    EXPECT_TRUE(SawToast(Text::NotEnoughGold));
    // A balance equal to the price is enough. After this second purchase the popup no longer opens
    // and a toast explains why.
    SetBalance(Server::Currency::Gold, 1000);
    Click("btnBuy");
    Click("PanelDungeonBuyChallengeTimes/btnClose");
    Click("btnAddChallengeTimes");
    EXPECT_TRUE(SawToast(Text::NoMoreChallengePurchases) && !IsOpen("PanelDungeonBuyChallengeTimes"));

    ChangeDungeon("dungeonExp: 500 dungeonDiamond: 500");
    Click("btnExchange");
    Click("expList/[3]/btnBuy");
    WaitUntil([] { return TextOf("textBagCount") == "(1)"; });
    Click("tabDiamond");
    Click("diamondList/[2]/btnBuy");
    WaitUntil([] { return TextOf("PanelDungeonExchange/textDiamond") != "500"; });
    EXPECT_EQ(seen.sent.Last<dungeon::C2SExchangeDiamondReward>().index(), 2);
    // The purchase brings an update of the dungeon data, and that redraw must not throw the player
    // back to the other tab.
    EXPECT_TRUE(IsShown("diamondPage") && SawToast(Text::ExchangeDone));
}

TEST_F(DungeonScreens, ListsOfAnyLengthFillNoMoreThanTheirPage) {
    SignInWithKept(0);
    Visit("btnDungeon");
    Click("btnExchange");
    // Two monsters and one offer replace longer lists, so rows left over from the first fill have
    // to disappear. The number of monsters rules the pages too: there is no second one, although
    // currentLevel is 9.
    Push<dungeon::S2CDungeonData>("data { currentLevel: 9 monsterIds: [1001, 1002] expRewards { id: 100003 } }");
    EXPECT_EQ(ShownChildren("levelList"), 2);
    EXPECT_EQ(ShownChildren("expList"), 1);
    EXPECT_FALSE(IsShown("PanelDungeon/btnRight") || IsShown("expItem"));

    Click("tabDiamond");
    dungeon::S2CDungeonData update;
    // Twenty offers with the same id check the cap of eight and that repeated ids do not merge.
    // The update names no monsters, so the level list behind must become empty.
    for (int offers = 0; offers < 20; ++offers) update.mutable_data()->add_diamondrewards()->set_id(1);
    Push(update);
    EXPECT_EQ(ShownChildren("diamondList"), 8);
    EXPECT_EQ(ShownChildren("levelList"), 0);
}

TEST_F(DungeonScreens, TheResultLeadsToTheDungeonOnlyWhenThePlayerClosesIt) {
    SignInWithKept(0);
    Open("PanelDungeonBattleResult");
    // Changing the state removes the result screen without a click on its close button. The wait
    // then gives a wrongly opened dungeon screen time to appear.
    GameStateManager::inst().EnterState(GameState::BattleTest);
    Wait(2);
    EXPECT_TRUE(IsOpen("PanelBattleTest") && !IsOpen("PanelDungeon"));
    TakeTheBenchsEmptyFighters();
}

TEST_F(LadderScreens, OnlyAClimbIsCelebratedAndOnlyOnce) {
    SignInWithKept(0);
    struct Case {
        int last, now;
        std::vector<std::string> shown = {};
    };
    // Rank 0 means unranked and is shown as 500+. So 0 to 480 is a climb although the number
    // grows, and 12 to 0 is a fall although it shrinks. An equal or worse rank has an empty list,
    // which stands for no celebration.
    for (const Case& change :
         std::vector<Case>{{12, 5, {"12", "5"}}, {0, 480, {"500+", "480"}}, {12, 0}, {7, 7}, {5, 12}}) {
        // While the server is paused, its own answer about the rank cannot replace the two pushed
        // values.
        PauseServer();
        for (int rank : {change.last, change.now}) Push<ladder::S2CRequestLadderRank>(Format("rank: {0}", rank));
        Visit("btnLadder");
        ASSERT_EQ(IsOpen("PanelLadderUpgrade"), !change.shown.empty()) << change.last << " to " << change.now;
        if (!change.shown.empty()) {
            EXPECT_THAT(change.shown, ElementsAre(TextOf("textLast"), TextOf("textNow")));
            Click("PanelLadderUpgrade/btnSure");
        }
        Click("PanelLadder/btnClose");
        // The ranks have not changed since the first visit, so a second celebration here would
        // mean that the climb was not marked as seen.
        Visit("btnLadder");
        EXPECT_FALSE(IsOpen("PanelLadderUpgrade"));
        Click("PanelLadder/btnClose");
    }
}

TEST_F(LadderScreens, ABeatenPlayerWaitsOutTheOpponentsCoolDown) {
    SignInWithKept(1);
    Visit("btnLadder");
    EXPECT_FALSE(IsShown("btnChallenge"));
    // The expected name and numbers are read from the robot's table row, so the test holds for
    // whichever robot the server has placed there.
    const auto robot = PvprobotConfig::GetItem(ModelLadder::inst().data->players(2).robotid());
    EXPECT_EQ(TextOf("opponent[2]/textName"), robot->name);
    EXPECT_THAT(TextsOf("opponent[2]/FighterStats"),
                ElementsAre(ToText(robot->hp), ToText(robot->mp), ToText(robot->drawncard)));
    ChallengeOpponent(2);
    // The click is reported even though the challenge is refused for want of a hero.
    EXPECT_TRUE(SawToast(Text::ChooseLadderHero) && ReportedToBoth("act_pvp_challenge"));

    Pick("PanelLadder");
    Click("btnChallenge");
    Decide(false);
    WaitFor("PanelLadderBattleResult/lose");
    EXPECT_FALSE(CanReach("PanelBattle/btnWin"));
    Click("PanelLadderBattleResult/btnConfirm");
    WaitForState(GameState::Main);
    EXPECT_EQ(TextOf("PanelLadder/CampaignFighter/textRank"), "500+");
    // The toast about the missing hero was already seen once in this test. Without clearing, the
    // check below would pass on that old one.
    seen.toasts.clear();
    const size_t challenges = seen.sent.All<ladder::C2SChallengeLadder>().size();
    ChallengeOpponent(1);
    EXPECT_TRUE(SawToast(Text::ChooseLadderHero)) << "the ladder opens again without a hero";
    EXPECT_EQ(seen.sent.All<ladder::C2SChallengeLadder>().size(), challenges);
    // The cooldown is a point in server time. This leaves 62 seconds, and the label reads 1:1 when
    // 61 remain, as the seconds are not padded. Passing 60 more leaves about one second to run
    // out.
    PassServerTime(ModelLadder::inst().data->players(2).cooldown() - serverTime() - 62);
    WaitUntil([] { return TextOf("opponent[2]/textTime") == "1:1"; });
    Click("opponent[2]");
    EXPECT_FALSE(IsShown("opponent[2]/btnChallenge"));
    PassServerTime(60);
    WaitUntilGone("opponent[2]/coolDown");
    Click("opponent[2]");
    EXPECT_TRUE(IsShown("opponent[2]/btnChallenge"));
}

TEST_F(LadderScreens, ThePickOutlastsUpdatesButNotTheHerosRetirement) {
    SignInWithKept(2);
    Visit("btnLadder");
    Pick("PanelLadder");
    // A refresh of the opponents and an expansion of the hero ground both bring new data to the
    // client. Neither may drop the pick.
    Click("btnRefresh");
    ModelHeroGround::inst().C2SExpandHeroGround();
    Wait(0.1f);
    EXPECT_FALSE(IsShown("pickHint"));
    // Hero 0 is the picked one. The other hero then takes index 0, so a pick remembered by index
    // alone would silently pass to him; the hint must return instead and no challenge may go out.
    ModelHeroGround::inst().C2SDeleteHeroGround(0);
    WaitFor("pickHint");
    ChallengeOpponent(0);
    EXPECT_TRUE(SawToast(Text::ChooseLadderHero) && !seen.sent.Has<ladder::C2SChallengeLadder>());
}

TEST_F(LadderScreens, MonthlyDiamondsAreListedAsGoldOnTheDesktopOnlyButClaimedAsTheyStand) {
    for (bool mobile : {false, true}) {
        // The option is set before each sign-in, and Quit ends the round so that the next one
        // starts with the other platform.
        options.mobile = mobile;
        SignIn();
        ladder::LadderMonthReward claim;
        claim.set_id(PvpmonthConfig::list()[0]->id);
        Open("PanelLadderReward");
        Open("PanelDungeonReward");
        // The desktop lists 300 diamonds as ten times as much gold, 3000. The claim popup below
        // must show 300 on both platforms.
        for (const char* label : {"totalList/Text_Diamond", "monthList/textDiamondCount"})
            EXPECT_EQ(TextOf(label), mobile ? "300" : "3000");
        Open("PanelLadderRewardReceive", {claim});
        EXPECT_THAT(TextsOf("PanelLadderRewardReceive/list"), ElementsAre("1000", "100", "300"));
        Quit();
    }
}

TEST_F(LadderScreens, AnUnrankedPlayerStandsAt500PlusOnEveryLadderScreen) {
    SignIn();
    Open("PanelLadderReward");
    EXPECT_EQ(TextOf("PanelLadderReward/textRank"), "500+");
    // An empty message carries no rank, so it reads as 0 and is shown as 500+.
    Open("PanelLadderRank", {ladder::S2CLadderRank()});
    EXPECT_EQ(ShownChildren("PanelLadderRank/rankList"), 0);
    EXPECT_EQ(TextOf("PanelLadderRank/textRank"), "500+");
}

// ---- The tour

using CampaignTour = CampaignTest<ScreenTour>;
IN_BOTH_LANGUAGES(CampaignTour);

TEST_P(CampaignTour, HeroGround) {
    // The six kept heroes fill the ground, so the click on btnSave brings up the expansion popup
    // that the next picture needs.
    SignInWithKept(6, [](Session& session) { BringHeroHome(session, 111); });
    Snap("PanelHeroGroundSave");
    Click("btnSave");
    Snap("PanelHeroGroundExpand");
    Click("PanelHeroGroundExpand/btnDelete");
    Snap("PanelHeroGround");
    Click("btnRetirement");
    Wait(0.1f);
    Click("PanelHeroGround/btnRight");
    Snap("PanelHeroGround-last");
    Push<heroGround::S2CUpdateHeroGroundInfo>("info {}");
    Snap("PanelHeroGround-empty");
}

TEST_P(CampaignTour, Dungeon) {
    // These diamonds are won before the month turns and another 59 after it, so there is a
    // finished month to reward as well as a running one.
    SignInWithKept(3, [](Session& session) { Server::WinDungeonDiamonds(session, 760); });
    PassToNextMonth();
    Visit("btnDungeon");
    Snap("PanelDungeon-new");
    Hover("PanelDungeon/CampaignBalance[1]");
    Snap("PanelTipsSimple-dungeon");
    Click("btnBag");
    Snap("PanelDungeonBag-empty");
    Click("PanelDungeonBag/btnClose");
    Arrange([](Session& session) { Server::WinDungeonDiamonds(session, 59); });
    ChangeDungeon("currentLevel: 9 curChallengeTimes: 2 dungeonExp: 420 dungeonDiamond: 85");

    Click("btnExchange");
    for (int offer : {0, 1, 1, 2}) Click(Format("expList/[{0}]/btnBuy", offer));
    Wait(3.5f);
    Snap("PanelDungeonExchange");
    Click("tabDiamond");
    Snap("PanelDungeonExchange-diamonds");
    Click("PanelDungeonExchange/btnClose");
    // The map iterates by key, so btnAddChallengeTimes comes first, whatever the order written
    // here. Each screen is closed before the next button is clicked.
    for (const auto& [button, screen] :
         std::map<std::string, std::string>{{"btnBag", "PanelDungeonBag"},
                                            {"btnRank", "PanelDungeonRank"},
                                            {"btnReward", "PanelDungeonReward"},
                                            {"btnAddChallengeTimes", "PanelDungeonBuyChallengeTimes"}}) {
        Click("PanelDungeon/" + button);
        Snap(screen);
        Click(screen + "/btnClose");
    }
    Click("btnDailyRank");
    Snap("PanelDungeonRewardReceive-daily");
    Click("btnConfirm");
    Click("btnTotalReward");
    Snap("PanelDungeonRewardReceive");
    Click("btnConfirm");
    // The next steps wait until both rewards have left the model, which shows that the server has
    // answered both claims.
    WaitUntil(
        [] { return !ModelDungeon::inst().data->has_dailyreward() && !ModelDungeon::inst().data->has_monthreward(); });

    Click("btnSelectHero");
    Snap("PanelHeroGround-picker");
    Click("slot[1]/btnConfirm");
    Click("PanelDungeon/btnRight");
    Click("level[3]");
    Snap("PanelDungeon");
    Click("btnChallenge");
    Decide(true);
    Snap("PanelDungeonBattleResult");
    EXPECT_FALSE(CanReach("PanelBattle/btnWin"));
}

TEST_P(CampaignTour, Ladder) {
    SignInWithKept(3, [](Session& session) {
        Server::ClimbTo(session, 140);
        session.Edit<ladder::LadderData>().set_coin(85);
    });
    Visit("btnLadder");
    Click("btnRefresh");
    Snap("PanelLadder-new");
    for (const auto& [button, screen] : std::map<std::string, std::string>{{"btnExchange", "PanelLadderExchange"},
                                                                           {"btnRank", "PanelLadderRank"},
                                                                           {"btnReward", "PanelLadderReward"}}) {
        Click("PanelLadder/" + button);
        Snap(screen);
        Click(screen + "/btnClose");
    }
    PassToNextMonth();
    Click("btnDailyReward");
    Snap("PanelLadderRewardReceive-daily");
    Click("btnConfirm");
    Click("btnMonthReward");
    Snap("PanelLadderRewardReceive");
    Click("btnConfirm");
    WaitUntil(
        [] { return !ModelLadder::inst().data->has_dailyreward() && !ModelLadder::inst().data->has_monthreward(); });

    // The third of the three kept heroes is picked. The pick has to be repeated after the lost
    // battle, because the ladder opens again without a hero.
    Pick("PanelLadder", 2);
    ChallengeOpponent(0);
    Decide(false);
    Snap("PanelLadderBattleResult-lost");
    Click("btnConfirm");
    WaitForState(GameState::Main);
    Pick("PanelLadder", 2);
    Click("opponent[1]");
    Snap("PanelLadder");
    Hover("btnDetail");
    Snap("PanelTipsSimple-ladder");
    Click("btnChallenge");
    Decide(true);
    Snap("PanelLadderBattleResult");
    Click("btnConfirm");
    WaitForState(GameState::Main);
    // The won battle has raised the rank, so the return to the ladder brings up the celebration.
    // The loss before it did not.
    Snap("PanelLadderUpgrade");
}

TEST_P(CampaignTour, LeaderboardAndArena) {
    SignInWithKept(0);
    Visit("btnRank");
    // The two labels are joined to check both at once: a dash for the rank and 0 for the score.
    EXPECT_EQ(TextOf("textSelfRank") + TextOf("textSelfScore"), "-0");
    Click("PanelRank/btnClose");
    // The record is changed on the server without a push, so the screen has to be opened again to
    // show the new score.
    Arrange([](Session& session) { session.Edit<stored::AdventureRecord>().add_areas()->set_score(15'450); });
    Visit("btnRank");
    Snap("PanelRank");
    Click("PanelRank/btnClose");
    Visit("btnArena");
    Snap("PanelArenaSignUp");
    Click("PanelArenaSignUp/btnClose");
}

}  // namespace

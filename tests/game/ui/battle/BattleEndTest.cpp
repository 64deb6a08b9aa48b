// Where each result leads.
#include "game/core/GameStateManager.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelBattle.h"
#include "game/models/ModelDungeon.h"
#include "platform/time/Tween.h"
#include "platform/ui/Slider.h"
#include "protocol/login.pb.h"
#include "server/battle/Battles.h"
#include "tests/game/ui/battle/ScriptedBattle.h"

namespace {

// Drives battles to a win or a loss and checks what follows: the panels shown, the game state
// entered, the results reported and whether ModelBattle still holds its snapshot. A battle is
// entered first, and the adventure run, where a test has one, is pushed after it. The result then
// arrives inside the event stream or as a pushed S2CBattleResult, and the kind of battle and the
// state of the run decide where it leads. Some tests also push a new snapshot and a reconnect,
// which rebuilds the screen in the middle of this.
class BattleEnd : public ScriptedBattle {
protected:
    // The run text is spliced unchanged into the info message, so it must be valid message text
    // such as "resumeCount: 1". Doubled braces come out of Format as single ones.
    void EnterDuringRun(const std::string& run, int heroId = 101) {
        Enter(Card("handCards", 1));
        Push<adventure::S2CAdventureInfo>(
            Format("info {{ id: 101 heroInfo {{ heroId: {0} level: 3 exp: 30 expMax: 120 }} {1} }}", heroId, run));
    }
    // An empty text leaves isWin unset, which reads as a loss.
    void Finish(const std::string& result) { Send("evts { result { " + result + " } }"); }
    static bool HoldsBattle() { return static_cast<bool>(ModelBattle::inst().battleInfo); }
};

TEST_F(BattleEnd, AResultInTheStreamWaitsForTheLastBlowAndAPushedOneDropsWhatIsQueued) {
    EnterDuringRun("");
    int results = 0;
    Duelist::screen().onBattleResult.Subscribe(&duelist, [&] { ++results; });
    // Of the two events that carry a result field, one is counted. Health goes from 50 to 45, and
    // the update to 1 that stands behind the result is not played.
    Play(Evt(Type::SwitchTurn, 0, {}, "result {}") + Evt(Type::Hurt, 0, {1, 5, 101}) + Evt(Type::UpdateHp, 0, {1, 45}) +
         Evt(Type(41), 0, {}, "result { type: 7 }") + Evt(Type::UpdateHp, 0, {1, 1}));
    EXPECT_EQ(TextOf("enemy/textHP"), "45");
    EXPECT_EQ(results, 1);

    // Send leaves these events queued, so the pushed result overtakes them and the update to 40
    // does not reach the label.
    Send(Evt(Type::Hurt, 0, {1, 5, 101}) + Evt(Type::UpdateHp, 0, {1, 40}));
    Push<battle::S2CBattleResult>("result { type: 7 }");
    Wait(1);
    EXPECT_EQ(TextOf("enemy/textHP"), "45");
    EXPECT_EQ(results, 2);
    EXPECT_TRUE(CardIn(hand(), 1).lockState && IsShown("btnWin") && !IsShown("btnEndTurn") && !IsShown("btnSetting"));
}

TEST_F(BattleEnd, AWonAdventureBattleShowsItsGainsSurvivesAReconnectAndLeadsBackToTheMap) {
    EnterDuringRun("");
    ModelAdventure::inst().addCoint = 12;
    Finish("isWin: true score: 240");
    EXPECT_THAT(TextsOf("PanelBattleWin"), testing::IsSupersetOf({"240", "12", "Lv.3", "30/120"}));
    // 30 of 120 experience fills a quarter of the bar.
    EXPECT_FLOAT_EQ(Get<Slider>("PanelBattleWin/bar").value(), 0.25f);
    EXPECT_TRUE(Heard("BattleWin") && !IsShown("PanelBattleWin/mask") && !HoldsBattle());

    // The snapshot is already gone here, so the reconnect must leave the finished screen and its
    // win button usable without one.
    Push<login::S2CReconnect>();
    Click("btnWin");
    EXPECT_TRUE(GameStateManager::inst().IsInState(GameState::Adventure));
}

TEST_F(BattleEnd, TheWinScreenClosesWithoutTheHerosRowAndTheWinButtonLeadsToTheMapEvenWithoutARun) {
    EnterDuringRun("", 999);
    Finish("isWin: true");
    EXPECT_EQ(log.Take("find error"), 1);
    Click("PanelBattleWin/back");
    EXPECT_FALSE(IsOpen("PanelBattleWin"));

    // With no run there is neither a level nor experience to show, so both are hidden.
    ModelAdventure::inst().adventureInfo = nullptr;
    Finish("isWin: true");
    EXPECT_FALSE(IsShown("PanelBattleWin/Lv") || IsShown("PanelBattleWin/bar"));
    Click("btnWin");
    WaitForState(GameState::Adventure);
}

TEST_F(BattleEnd, ALostAdventureBattleOffersOneReviveOnceItsOverlayHasFaded) {
    struct Case {
        const char* run;
        std::vector<std::string> next;
        bool keepsBattle;
    };
    for (const Case& loss : {Case{"isGuide: true", {}, true},
                             {"", {"PanelAdventureResume"}, true},
                             {"resumeCount: 1", {"PanelAdventureFail"}, false}}) {
        SCOPED_TRACE(loss.run);
        EnterDuringRun(loss.run);
        Finish("");
        // The overlay is still up after 4.3 seconds and has led on by 4.6, so the two waits
        // enclose the end of its fade.
        Wait(4.3f);
        EXPECT_TRUE(IsShown("PanelBattleLose/mask") && Heard("BattleLost") && !CanReach("btnWin"));
        Wait(0.3f);
        for (const char* screen : {"PanelBattleLose", "PanelAdventureResume", "PanelAdventureFail"}) {
            // A panel counts as asked for if it is open or if its path was logged.
            const bool asked = IsOpen(screen) || log.Take(Format("Panel/{0}", screen)) > 0;
            EXPECT_EQ(asked, std::ranges::count(loss.next, screen) > 0) << screen;
            PanelManager::inst().ClosePanel(screen);
        }
        EXPECT_EQ(HoldsBattle(), loss.keepsBattle);
    }
}

TEST_F(BattleEnd, ALossWhoseRunIsGoneEndsInTheVillage) {
    Enter();
    Finish("");
    WaitForState(GameState::Main);
    EXPECT_FALSE(HoldsBattle());
}

TEST_F(BattleEnd, DungeonResultsAreReportedAndALostOneLeavesAtOnce) {
    Enter();
    ModelDungeon::inst().data = Make<dungeon::DungeonData>("currentLevel: 4");
    // The loss takes effect without any wait, although another event follows it in the same
    // message.
    Send("evts { result { type: 1 } } " + Evt(Type::UpdateHp, 0, {1, 1}));
    EXPECT_TRUE(GameStateManager::inst().IsInState(GameState::Main) && !HoldsBattle());
    EXPECT_TRUE(ReportedToBoth("act_stage4_fail"));

    Enter();
    Finish("type: 1 isWin: true");
    EXPECT_TRUE(IsOpen("PanelBattle") && !HoldsBattle() && ReportedToBoth("act_stage4_clear"));

    ModelDungeon::inst().data = nullptr;
    Enter();
    Finish("type: 1 isWin: true");
    EXPECT_TRUE(ReportedToBoth("act_stage0_clear")) << "a dungeon that has not been sent reads as level 0";
}

TEST_F(BattleEnd, AReconnectRebuildsTheScreenWithoutStoppingTheTweensOfOthers) {
    Enter(Card("handCards", 1));
    duelist.Drop(CardIn(hand(), 1));
    Send(Evt(Type::Hurt, 0, {1, 5, 101}) + Evt(Type::UpdateHp, 0, {1, 1}));
    const Tween other = Tween::Fade(NodeAt("PanelTopMessage"), 0.9f, 5);
    // The snapshot alone does not redraw the screen; the reconnect after it does. Health then
    // reads 50 from the new snapshot, not the 1 that was still queued.
    Push<battle::S2CBattleInfo>("info { " + Info(Card("handCards", 2)) + " }");
    Push<login::S2CReconnect>();
    Wait(0.5f);
    EXPECT_TRUE(other.running());
    EXPECT_EQ(TextOf("enemy/textHP"), "50");
    duelist.Drop(CardIn(hand(), 2));
    EXPECT_EQ(seen.sent.Last<battle::C2SUseCard>().guid(), 2);
}

TEST_F(BattleEnd, TheDefeatOverlayStillLeadsOnWhenTheScreenIsRebuiltAsItFades) {
    EnterDuringRun("");
    Finish("");
    // At 3.5 seconds the overlay is still fading. The rebuild must not cancel what follows the
    // fade, which is due before the 5 seconds reached below.
    Wait(3.5f);
    Push<battle::S2CBattleInfo>("info { " + Info(Card("handCards", 2)) + " }");
    Push<login::S2CReconnect>();
    Wait(1.5f);
    EXPECT_FALSE(IsOpen("PanelBattleLose"));
    EXPECT_TRUE(IsOpen("PanelAdventureResume") || log.Take("Panel/PanelAdventureResume") > 0);
}

TEST_F(BattleEnd, SurrenderingThroughTheSettingsEndsATestBattleAtTheBench) {
    Arrange([](Server::Session& session) {
        using Server::Fighter;
        // This battle is run by the server instead of a script, and its kind, Test, sends the
        // surrender back to the bench.
        StartBattle(session,
                    {.type = Server::BattleKind::Test, .self = Fighter::Hero(101, 1), .enemy = Fighter::Monster(1003)});
    });
    duelist.WaitForMove();
    Click("btnSetting");
    Click("PanelGameSetting/btnSuicide");
    WaitForState(GameState::BattleTest);
    EXPECT_FALSE(HoldsBattle());
    TakeTheBenchsEmptyFighters();
}

}  // namespace

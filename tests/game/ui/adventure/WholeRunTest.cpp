// Runs from the hub and back to it, played by clicks and drags alone.
#include "game/models/ModelPlayer.h"
#include "game/tables/AdvanAreaConfig.h"
#include "game/tables/Text.h"
#include "tests/game/ui/adventure/RunScreenTest.h"
#include "tests/support/Duelist.h"
#include "tests/support/SensiblePlayer.h"

namespace {

// Keeps a run that never reaches its end from looping forever: the test fails once this many moves
// were made without a victory.
constexpr int kMostMovesInARun = 150;

// Plays whole runs as a player would. SensibleMove decides on the next move from the run's data,
// ClickThrough turns it into clicks, and MakeSensibleMove waits for its effect; the duelist plays
// the fights in between.
class WholeRun : public RunScreenTest<GameTest> {
protected:
    // Needs the hub on the screen. No area or hero is picked, so the run starts with those that
    // the screens propose.
    void SetOutFromTheHub() {
        Click("PanelMain/btnAdventure");
        Click("PanelAdventure/btnGo");
        Click("PanelHeroInfo/btnGo");
        WaitForState(GameState::Adventure);
    }

    // Moves name a cell by its guid but the screen by its position, which can change as the row
    // does, so it is looked up anew for each use. With the guids 7, 9 and 12 in the row, 9 gives
    // 1; a guid that is not there gives 3, the length of the row.
    static int PositionOf(int cellGuid) {
        const auto& row = ModelAdventure::inst().cellCacheList;
        return std::ranges::find(row, cellGuid, &adventure::CellInfo::guid) - row.begin();
    }

    void CloseIfOpen(std::initializer_list<std::string> screens) {
        for (const std::string& screen : screens)
            if (IsOpen(screen)) Click(screen + "/btnClose");
    }
    void CloseCellScreens() { CloseIfOpen({"PanelCardChoice", "PanelCardUpgrade", "PanelCardDelete"}); }

    // A cell that is selected already opens its screen again only when it is selected anew.
    void OpenCell(int cellGuid) {
        const int position = PositionOf(cellGuid);
        // The first click takes the selection away, after which Select finds the cell unselected
        // and clicks it again.
        if (Get<PanelAdventureMainCellItem>(CellAt(position)).isSelect) Click(CellAt(position) + "/toggle");
        Select(position);
    }

    // What `move.value` means depends on the kind: a card id for awards, slots, upgrades and
    // removals, the guid of an offer for TakeOffer, and the index of an option for DoOption.
    void ClickThrough(const RunMove& move) {
        const auto buttonBeside = [](Node& card, const char* name) -> Node& {
            // Climbs from the card to its nearest ancestor with such a button below it, which is
            // the entry that holds both. A search from the whole screen could find the button of
            // another card.
            Node* item = card.parent();
            while (!item->FindDeep(name)) item = item->parent();
            return *item->FindDeep(name);
        };
        switch (move.kind) {
            case RunMove::Kind::TakeAward:
                return Click(buttonBeside(CardIn("PanelUpgradeAward", move.value), "btnPickUp"));
            case RunMove::Kind::UseAbility: return Click("PanelAdventureMain/ability");
            case RunMove::Kind::PutInSlot:
                Click("PanelAdventureMain/btnBag");
                Wait(0.2f);
                Drag(CardIn("PanelCardBag/cardList", move.value), "PanelCardBag/itemList");
                return Click("PanelCardBag/btnClose");
            case RunMove::Kind::TakeOffer: {
                // Copied before the cell is opened, so `offer` stays valid even if the clicks
                // change the model.
                const auto offers = ModelAdventure::inst().cellCacheList[PositionOf(move.cellGuid)].cards();
                const auto& offer = *std::ranges::find(offers, move.value, &adventure::CellCard::guid);
                OpenCell(move.cellGuid);
                // An offer with a price is bought with one button and a free one taken with
                // another.
                return Click(buttonBeside(CardIn("PanelCardChoice", offer.cardid()),
                                          offer.price() > 0 ? "btnCost" : "btnPickUp"));
            }
            case RunMove::Kind::Upgrade:
                OpenCell(move.cellGuid);
                // Choosing the card opens its details, and the upgrade is confirmed there.
                Click(CardIn("PanelCardUpgrade", move.value));
                return Click("PanelCardInfoUpgrade/btnUpgrade");
            case RunMove::Kind::Remove:
                OpenCell(move.cellGuid);
                return Click(buttonBeside(CardIn("PanelCardDelete", move.value), "btnDelete"));
            case RunMove::Kind::DoOption:
                Select(PositionOf(move.cellGuid));
                // Selecting a cell can open its screen, which would cover the option. ClickOption
                // selects the same cell once more, but this has no effect as it is already
                // selected.
                CloseCellScreens();
                return ClickOption(PositionOf(move.cellGuid), move.value);
        }
    }

    // Makes one move and returns when it has changed the run. The row must be at rest first, or
    // the positions of the cells could shift under the clicks.
    void MakeSensibleMove() {
        WaitForRow();
        CloseIfOpen({"PanelMissionFinish"});
        // The whole run is compared as text, so any change counts, whatever kind of move was made.
        // It is read before the click, or a quick answer could be missed.
        const std::string before = Run().DebugString();
        ClickThrough(SensibleMove(Run()));
        WaitUntil([&] { return Run().DebugString() != before; }, "the run to change", 2);
        // The move may have completed a mission or left a cell's screen open, and either would
        // cover the map for the next click.
        CloseIfOpen({"PanelMissionFinish"});
        CloseCellScreens();
    }

    // Makes no move if a fight is open already.
    void WalkToAFight() {
        while (!IsOpen("PanelBattle")) MakeSensibleMove();
    }

    // A failed ASSERT leaves just this method, so the callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well.
    void WinTheFight() {
        ASSERT_TRUE(duelist.PlayToTheEnd());
        Click("PanelBattleWin/back");
        Click("PanelBattle/btnWin");
        WaitForState(GameState::Adventure);
    }

    // Stops once the defeat has been shown. What comes next is left to the caller, as it may be
    // the offer to revive or the end of the run.
    void LoseTheNextFight() {
        WalkToAFight();
        ASSERT_FALSE(duelist.PassToTheEnd());
        WaitUntilGone("PanelBattleLose");
    }

    void ClearTheFirstDungeonLevel() {
        Click("PanelVillage2/btnDungeon");
        Click("PanelDungeon/level[0]");
        Click("PanelDungeon/btnSelectHero");
        Click("PanelHeroGround/btnConfirm");
        Click("PanelDungeon/btnChallenge");
        WaitForState(GameState::Battle);
        ASSERT_TRUE(duelist.PlayToTheEnd());
        // Read while the result is still open, to be compared below with the sum that the dungeon
        // shows.
        const std::string diamonds = TextOf("PanelDungeonBattleResult/textDiamond");
        EXPECT_NE(diamonds, "0");
        Click("PanelDungeonBattleResult/btnClose");
        WaitForState(GameState::Main);
        EXPECT_TRUE(IsShown("PanelDungeon/level[0]/pass"));
        EXPECT_EQ(TextOf("PanelDungeon/textCurrentDiamond"), diamonds);
        Click("PanelDungeon/btnClose");
    }

    void WinALadderChallenge() {
        Click("PanelVillage2/btnLadder");
        Click("PanelLadder/btnSelectHero");
        Click("PanelHeroGround/btnConfirm");
        // The opponent's rank is noted before the fight, since the winner takes over that place.
        const std::string place = TextOf("PanelLadder/opponent[3]/textRank");
        Click("PanelLadder/opponent[3]");
        Click("PanelLadder/btnChallenge");
        WaitForState(GameState::Battle);
        ASSERT_TRUE(duelist.PlayToTheEnd());
        Click("PanelLadderBattleResult/btnConfirm");
        WaitForState(GameState::Main);
        EXPECT_EQ(TextOf("PanelLadderUpgrade/textNow"), place);
    }

    Duelist duelist{*this};
};

TEST_F(WholeRun, ANewPlayerWinsTheFirstAreaAndTakesItsHeroToTheDungeonAndTheLadder) {
    SignIn();
    const int gold = ModelPlayer::inst().info->gold();
    const int64_t start = serverTime();
    SetOutFromTheHub();
    int fights = 0;
    // Each turn makes one move and, if that led into a fight, wins it. The loop ends with the
    // victory screen, which the last fight or move brings up.
    for (int moves = 0; !IsOpen("PanelAdventureVictory"); ++moves) {
        ASSERT_LT(moves, kMostMovesInARun);
        MakeSensibleMove();
        if (!IsOpen("PanelBattle")) continue;
        ASSERT_NO_FATAL_FAILURE(WinTheFight());
        ++fights;
    }
    // Goes into the test report as a measure of the run's length; nothing is checked against it.
    RecordProperty("gameSeconds", static_cast<int>(serverTime() - start));

    Click("PanelUnlockMonster/btnClose");
    EXPECT_EQ(TextOf("PanelAdventureVictory/killCount"), ToText(fights));
    const std::string score = TextOf("PanelAdventureVictory/textScore");
    Click("PanelAdventureVictory/btnSure");
    WaitForState(GameState::Main);
    Click("PanelHeroGroundSave/btnSave");
    Click("PanelMain/btnMail");
    EXPECT_THAT(TextsOf("PanelMail/tagList"), testing::Contains(Text::Get(1703)));
    Click("PanelMail/btnReceiveAll");
    WaitFor("PanelMail/btnReceived");
    // The mails must bring more than the area's own reward, so an equal sum would fail.
    EXPECT_GT(ModelPlayer::inst().info->gold(), gold + AdvanAreaConfig::GetItem(kFirstAreaId)->reward);
    Click("PanelMail/btnClose");
    Click("PanelMain/btnAdventure");
    EXPECT_EQ(Text::Get(Text::ScorePrefix) + TextOf("PanelAdventure/textTotalScore"), score);
    // With the first area won, the screen proposes the next one, and it can be entered.
    EXPECT_EQ(TextOf("PanelAdventure/textAreaName"), AdvanAreaConfig::GetItem(kFirstAreaId + 1)->name);
    EXPECT_TRUE(CanReach("PanelAdventure/btnGo"));
    Click("PanelAdventure/btnClose");

    Click("PanelMain/btnDown");
    ASSERT_NO_FATAL_FAILURE(ClearTheFirstDungeonLevel());
    WinALadderChallenge();
}

TEST_F(WholeRun, AFallenHeroIsRevivedOnceAndTheSecondDefeatIsFinal) {
    // Two potions, so that one is left at the second defeat: the missing offer then comes from the
    // revive already used, not from a lack of potions.
    SignInWith({.revivePotions = 2});
    SetOutFromTheHub();
    LoseTheNextFight();
    Click("PanelAdventureResume/btnConfirm");
    WaitForState(GameState::Adventure);
    EXPECT_TRUE(ReportedToBoth("act_revive"));
    EXPECT_EQ(ModelPlayer::inst().info->resurgencemedicine(), 1);
    EXPECT_EQ(TextOf("PanelAdventureMain/textHeroHP"), ToText(Run().heroinfo().hpmax()));

    LoseTheNextFight();
    EXPECT_FALSE(IsOpen("PanelAdventureResume"));
    Click("PanelAdventureFail/btnSure");
    WaitForState(GameState::Main);
    SetOutFromTheHub();
    // The used revive belongs to the run, so a new one starts at zero.
    EXPECT_EQ(Run().resumecount(), 0);
}

TEST_F(WholeRun, TheReviveOfferOutlastsARestartAndNeedsAPotion) {
    SignInWith({.revivePotions = 0});
    SetOutFromTheHub();
    LoseTheNextFight();
    Restart();
    Click("PanelAdventureResume/btnConfirm");
    // The refusal is made on the client: the toast appears and no request has been sent. The offer
    // stays open, so it can still be declined below.
    EXPECT_TRUE(SawToast(Text::NoRevivePotion));
    EXPECT_FALSE(seen.sent.Has<adventure::C2SAdventureResume>());

    Click("PanelAdventureResume/btnGiveUp");
    Click("PanelAdventureFail/btnSure");
    EXPECT_TRUE(Heard("JobLost_101"));
    WaitForState(GameState::Main);
}

TEST_F(WholeRun, APausedRunAndItsNextFightAreResumedAfterRestarts) {
    SignIn();
    SetOutFromTheHub();
    WalkToAFight();
    ASSERT_NO_FATAL_FAILURE(WinTheFight());
    MakeSensibleMove();
    WaitForRow();
    // News that is still fading would be among the texts gathered next, but not among those after
    // the restart, and the comparison would fail.
    WaitUntil([&] { return ShownChildren("PanelAdventureMain/news") == 0; }, "the news to fade");
    const std::vector<std::string> map = TextsOf("PanelAdventureMain");
    Click("PanelAdventureMain/btnSetting");
    Click("PanelGameSetting/btnLeave");
    WaitForState(GameState::Main);

    Restart();
    Click("PanelMain/btnAdventure");
    WaitForState(GameState::Adventure);
    EXPECT_EQ(TextsOf("PanelAdventureMain"), map);

    WalkToAFight();
    duelist.WaitForMove();
    // Ending a turn makes sure that the restart falls into the middle of a fight. WinTheFight then
    // follows without a walk, so the fight itself must be restored.
    duelist.EndTurn();
    Restart();
    ASSERT_NO_FATAL_FAILURE(WinTheFight());
    // One win before the restarts and one after them, so the count must have outlasted both.
    EXPECT_EQ(Run().advloginfo().killcount(), 2);
}

TEST_F(WholeRun, ASurrenderIsADefeatLikeAnyOther) {
    SignIn();
    SetOutFromTheHub();
    WalkToAFight();
    duelist.WaitForMove();
    Click("PanelBattle/btnSetting");
    Click("PanelGameSetting/btnSuicide");
    // Surrendering leads to the same offer as a lost fight, and accepting it counts as a revive.
    WaitFor("PanelAdventureResume");
    Click("PanelAdventureResume/btnConfirm");
    WaitForState(GameState::Adventure);
    EXPECT_EQ(Run().resumecount(), 1);
}

TEST_F(WholeRun, GivingUpLeadsHomeWithoutARun) {
    SignIn();
    SetOutFromTheHub();
    Click("PanelAdventureMain/btnSetting");
    Click("PanelGameSetting/btnGiveup");
    Click("PanelAdventureFail/btnSure");
    WaitForState(GameState::Main);
    // With a paused run this button leads straight back onto the map. That it opens the choice of
    // areas shows that no run is left.
    Click("PanelMain/btnAdventure");
    EXPECT_TRUE(IsOpen("PanelAdventure"));
}

}  // namespace

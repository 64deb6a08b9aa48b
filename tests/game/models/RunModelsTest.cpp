// The models of a run, its battles and the tutorial that guards both.
#include "game/core/GameManager.h"
#include "game/core/GameStateManager.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelBattle.h"
#include "game/models/ModelGuide.h"
#include "game/tables/AdvanAreaConfig.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/MonsterConfig.h"
#include "game/tables/TutorialConfig.h"
#include "game/tables/XianjiConfig.h"
#include "protocol/mission.pb.h"
#include "tests/game/models/ModelTest.h"

using namespace adventure;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The models are singletons, so each push in a test builds on what the earlier ones left in them.
// With the server paused, the test sends the server's messages itself through Push.
class RunModels : public ModelTest {
protected:
    static ModelAdventure& run() { return ModelAdventure::inst(); }
    static ModelBattle& fight() { return ModelBattle::inst(); }
    static ModelGuide& tutorial() { return ModelGuide::inst(); }
    static std::string HeroName() { return HeroConfig::GetItem(101)->name; }

    // Every cell is of kind `kind`.
    static std::string WithCells(std::initializer_list<int> guids, int kind = 1) {
        // WithCells({2, 5}, 9) gives cells 2 and 5, both with cellId 9; an empty list gives a run
        // without cells. Area and hero are 101, hence the map101_ in the reported events.
        std::string cells;
        for (const int guid : guids) cells += Format("cellInfos {{ guid: {0} cellId: {1} }} ", guid, kind);
        return "info { id: 101 heroInfo { heroId: 101 } " + cells + "}";
    }
    static std::vector<int> Guids(const auto& cells) { return Keys(cells, &CellInfo::guid); }
    static void LetTheMapCatchUp() {
        // An added cell is taken only when no removed one is left, so the removals are worked off
        // first. The loop ends once both calls come back empty in the same pass.
        while (run().TakeRemovedCell() || run().TakeAddedCell()) {
        }
    }
    void SetStep(int id) { Push<guide::S2CGuideData>(Format("data {{ curGuideId: {0} }}", id)); }
};

TEST_F(RunModels, CellsThatLeaveAndJoinAreQueuedAndTheRestRefreshed) {
    Push<S2CAdventureInfo>(WithCells({1, 2, 3}));
    Push<S2CUpdateAdventureInfo>(WithCells({2, 4, 5}, 8));
    EXPECT_THAT(Guids(run().removeCellQueue), ElementsAre(1, 3));
    EXPECT_THAT(Guids(run().addCellQueue), ElementsAre(4, 5));
    // The cache still holds cells 1, 2 and 3, as nothing was taken from the queues yet. Cell 2 is
    // in both rows and gets kind 8 at once.
    EXPECT_THAT(Keys(run().cellCacheList, &CellInfo::cellid), ElementsAre(1, 8, 1));

    // Cell 4 leaves, and cell 5 changes, before the map has shown them.
    Push<S2CUpdateAdventureInfo>(WithCells({2, 5}, 9));
    // Cell 4 has to be dropped from the add queue: removals are taken first, so a 4 still waiting
    // there would end up in the row. Cell 5 must join with kind 9, not with the 8 it was queued
    // with.
    LetTheMapCatchUp();
    EXPECT_THAT(Guids(run().cellCacheList), ElementsAre(2, 5));
    EXPECT_THAT(Keys(run().cellCacheList, &CellInfo::cellid), ElementsAre(9, 9));
}

TEST_F(RunModels, AResetReplacesTheWholeRowAndAFullPushForgetsTheQueues) {
    Push<S2CAdventureInfo>(WithCells({1, 2}));
    Push<S2CUpdateAdventureInfo>(WithCells({1, 2, 3}));
    Push<S2CResetCells>();
    Push<S2CUpdateAdventureInfo>(WithCells({1, 7}));
    // After a reset even cell 1, which is in both rows, leaves and joins again. Cell 3 was still
    // waiting to join and is in neither queue.
    EXPECT_THAT(Guids(run().removeCellQueue), ElementsAre(1, 2));
    EXPECT_THAT(Guids(run().addCellQueue), ElementsAre(1, 7));

    // A full push sets the cache directly, so catching up finds nothing to take.
    Push<S2CAdventureInfo>(WithCells({1, 7}));
    LetTheMapCatchUp();
    EXPECT_THAT(Guids(run().cellCacheList), ElementsAre(1, 7));
}

TEST_F(RunModels, GainsAreNotedForTheScreens) {
    Push<S2CAdventureInfo>("info { coin: 30 heroInfo { hp: 5 level: 1 } }");
    Push<S2CUpdateAdventureInfo>("info { coin: 20 heroInfo { hp: 6 level: 1 } }");
    EXPECT_EQ(std::tuple(run().isAddHp, run().isLevelUp, run().addCoint), std::tuple(true, false, -10));
    Push<S2CUpdateAdventureInfo>("info { coin: 20 heroInfo { hp: 9 level: 2 } }");
    // Health rises from 6 to 9 together with the level, and then just the level-up is noted. Coins
    // stay at 20, which keeps the earlier -10 instead of setting it to 0.
    EXPECT_EQ(std::tuple(run().isAddHp, run().isLevelUp, run().addCoint), std::tuple(false, true, -10));
    Push<S2CUpdateAdventureInfo>("info { coin: 2147483647 }");
    Push<S2CUpdateAdventureInfo>("info { coin: -2147483648 }");
    // The true difference is -2147483648 - 2147483647 = -4294967295, so it is cut to the lowest
    // int.
    EXPECT_EQ(run().addCoint, INT32_MIN) << "a loss beyond an int's end";
}

TEST_F(RunModels, PushesThatNeedARunOrItsRecordAreIgnoredWithoutOne) {
    Note(run().onUpdateInfo, "update");
    Note(run().onAdventureFailed, "failed");
    Note(fight().onBattleResult, "result");
    Note(run().onAdventureResume, "resume");
    Open("PanelAdventureResume");
    Push<S2CUpdateAdventureInfo>(WithCells({1}));
    Push<S2CResetCells>();
    Push<S2CAdventureWin>();
    Push<S2CAdventureFail>();
    Push<S2CAdventureResume>("result: true");
    Push<S2CPauseAdventure>();
    Push<S2CEnterAdventure>();
    // The error decides, although this answer carries a complete run.
    Push<S2CEnterAdventure>("errorCode: 3 " + WithCells({1}));
    Push<battle::S2CEnterBattle>();
    Push<battle::S2CBattleResult>();

    EXPECT_EQ(
        log.Take("enter adventure error 3") + log.Take("S2CEnterBattle without") + log.Take("S2CBattleResult without"),
        3);
    EXPECT_FALSE(run().adventureInfo);
    EXPECT_THAT(raised, IsEmpty());
    EXPECT_THAT(seen.afEvents, IsEmpty());
    EXPECT_EQ(GameStateManager::inst().currentState(), "Login");
    EXPECT_TRUE(IsOpen("PanelAdventureResume"));
}

TEST_F(RunModels, ListenersHearOfTheEndWhileTheRunCanStillBeRead) {
    // This reads adventureInfo without a check, so a model that dropped the run before raising its
    // event would break here.
    const auto readRun = [&] {
        raised.push_back(Format("{0}/{1}", run().adventureInfo->id(), run().adventureInfo->resumecount()));
    };
    run().onAdventureFailed.Subscribe(&listener, readRun);
    run().onAdventureResume.Subscribe(&listener, readRun);

    Push<S2CAdventureInfo>(WithCells({}));
    Push<battle::S2CBattleInfo>("info {}");
    Push<S2CAdventureResume>("result: true");
    // A granted resume keeps the run and its battle, while the refusal below drops both.
    EXPECT_TRUE(fight().battleInfo);
    Push<S2CAdventureResume>("result: false");
    EXPECT_FALSE(run().adventureInfo || fight().battleInfo);

    Push<S2CAdventureInfo>(WithCells({}));
    EXPECT_DOES(Push<S2CAdventureFail>(), "both act_fail_map101_" + HeroName());
    EXPECT_FALSE(run().adventureInfo);
    // Each entry is the area and the resume count. The granted resume is heard as 101/0 and the
    // refused one as 101/1, so the count goes up after the listeners were called.
    EXPECT_THAT(raised, ElementsAre("101/0", "101/1", "101/0"));
}

TEST_F(RunModels, AVictoryShowsTheRunAndOutsideTheTutorialItsNewMonsters) {
    // The tutorial run has to come first, since the second pass opens PanelUnlockMonster and
    // leaves it open.
    for (const bool isGuide : {true, false}) {
        Push<S2CAdventureInfo>(Format(
            "info {{ id: 101 isGuide: {0} heroInfo {{ heroId: 101 }} advLogInfo {{ killCount: 7 }} }}", int{isGuide}));
        // The score comes with this push, but the hero and the 7 kills come from the run, so the
        // panel must be filled before the run is dropped.
        EXPECT_DOES(Push<S2CAdventureWin>("score: 420 monsters: 1001"), "both act_clear_map101_" + HeroName());
        EXPECT_THAT(TextsOf("PanelAdventureVictory"),
                    testing::IsSupersetOf({Text::Get(Text::ScorePrefix) + "420", HeroName(), std::string("7")}));
        EXPECT_EQ(IsOpen("PanelUnlockMonster"), !isGuide);
        EXPECT_FALSE(run().adventureInfo);
    }
    EXPECT_EQ(TextOf("PanelUnlockMonster/TextName"), MonsterConfig::GetItem(1001)->name);
}

TEST_F(RunModels, AFinishedMissionIsAnnouncedWithItsHeroAndGold) {
    // Without a mission record there is nothing to announce, and no empty panel may open.
    Push<mission::S2CMissionFinish>("heroId: 101");
    EXPECT_FALSE(IsOpen("PanelMissionFinish"));
    Push<mission::S2CMissionFinish>("heroId: 101 mission { id: 1 targetValue: 5 gold: 37 }");
    EXPECT_EQ(TextOf("PanelMissionFinish/textHeroName"), Text::Get(Text::MissionFinished, HeroName()));
    EXPECT_EQ(TextOf("PanelMissionFinish/textGold"), "37");
}

TEST_F(RunModels, AnAreaOpensWhenItOrTheOneBeforeIsPassed) {
    SetRows<AdvanAreaConfig>(
        {{.id = 101, .levelAmount = 3}, {.id = 102, .levelAmount = 3}, {.id = 103, .levelAmount = 3}});
    Push<S2CAdventureLevel>("levelInfos { id: 101 boss: 2 score: 10 } levelInfos { id: 103 boss: 3 score: 5 }");
    // Area 101 stands at boss 2 of 3, so 102 is still shut and the request is dropped without a
    // toast.
    EXPECT_DOES(run().C2SEnterAdventure(102, 101), "");
    // 101 has no area before it, and 103 is open through its own 3 of 3 although 102 is not
    // passed.
    EXPECT_TRUE(run().IsUnLock(101) && run().IsUnLock(103));

    Push<S2CAdventureLevel>("levelInfos { id: 101 boss: 3 score: 20 }");
    EXPECT_DOES(run().C2SEnterAdventure(102, 101),
                "C2SEnterAdventure { id: 102 heroId: 101 }, both act_enter_map102_" + HeroName());
    // A push replaces the records it names and keeps the others: 101 goes from 10 to 20, 103 keeps
    // its 5.
    EXPECT_EQ(run().GetTotalScore(), 25);
    Push<S2CAdventureLevel>("levelInfos { id: 102 score: 2147483647 } levelInfos { id: 103 score: 2147483647 }");
    EXPECT_EQ(run().GetTotalScore(), INT32_MAX);

    SetAccount("buildings { id: 4 level: 2 }");
    // Building 0 means that none is needed, so the level beside it is ignored. Building 5 is not
    // owned, which fails even with no level asked for.
    EXPECT_TRUE(run().IsOfferingUnlock({.building = 0, .buildingLv = 9}));
    EXPECT_TRUE(run().IsOfferingUnlock({.building = 4, .buildingLv = 2}));
    EXPECT_FALSE(run().IsOfferingUnlock({.building = 4, .buildingLv = 3}));
    EXPECT_FALSE(run().IsOfferingUnlock({.building = 5}));
}

TEST_F(RunModels, NobodyLeavesARunOrABattleBeforeTheTutorialIsFinished) {
    Push<S2CAdventureInfo>(WithCells({}));
    SetStep(0);
    // Step 0 is an unfinished tutorial and 99999 a finished one. A refused request sends nothing
    // and just shows its toast.
    EXPECT_DOES(run().C2SGiveUpAdventure(), Toast(193));
    EXPECT_DOES(run().C2SPauseAdventure(), Toast(193));
    EXPECT_DOES(fight().C2SBattleSuicide(), Toast(194));
    SetStep(99999);
    // Giving up is reported as a failed run along with the request, without waiting for the
    // server's answer.
    EXPECT_DOES(run().C2SGiveUpAdventure(), "C2SGiveUpAdventure, both act_fail_map101_" + HeroName());
    EXPECT_DOES(run().C2SPauseAdventure(), "C2SPauseAdventure");
    EXPECT_DOES(fight().C2SBattleSuicide(), "C2SBattleSuicide");
}

TEST_F(RunModels, RequestsCarryTheirArgumentsInTheRightFields) {
    // The arguments differ in value, so that a swap shows in the text. Choosing names a card by
    // cardGuid, upgrading and deleting by cardId.
    EXPECT_DOES(run().C2SDoOption(4, 1), "C2SDoOption { guid: 4 optionIndex: 1 }");
    EXPECT_DOES(run().C2SAdventureChooseCard(4, 5), "C2SAdventureChooseCard { cellGuid: 4 cardGuid: 5 }");
    EXPECT_DOES(run().C2SAdventureUpgradeCard(4, 6), "C2SAdventureUpgradeCard { cellGuid: 4 cardId: 6 }");
    EXPECT_DOES(run().C2SAdventureDeleteCard(4, 7), "C2SAdventureDeleteCard { cellGuid: 4 cardId: 7 }");
    EXPECT_DOES(run().C2SEquipCard(8, true), "C2SEquipCard { cardId: 8 isEquip: true }");
    const auto hero = Make<battle::BattleTestPlayerInfo>("level: 2"),
               foe = Make<battle::BattleTestPlayerInfo>("level: 3");
    EXPECT_DOES(fight().C2SBattleTest(hero, foe), "C2SBattleTest { self { level: 2 } enemy { level: 3 } }");
}

// Nothing waits for an answer, so no cell can be left waiting for one that never comes.
TEST_F(RunModels, EveryPressOfAnOptionIsSentAndARefusalIsOnlyLogged) {
    Push<S2CAdventureInfo>(WithCells({4}));
    const std::string request = "C2SDoOption { guid: 4 optionIndex: 1 }";
    EXPECT_DOES(run().C2SDoOption(4, 1), request);
    EXPECT_DOES(run().C2SDoOption(4, 1), request);
    const std::string before = run().adventureInfo->DebugString();
    Push<S2CDoOption>("errorCode: 1");
    EXPECT_EQ(log.Take("adventure option error 1"), 1);
    EXPECT_EQ(run().adventureInfo->DebugString(), before);
    Push<S2CDoOption>();
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_DOES(run().C2SDoOption(4, 1), request);
}

TEST_F(RunModels, AScreenKeepsTheSnapshotThatItWasBuiltFrom) {
    Push<battle::S2CBattleInfo>("info { players { hp: 10 } }");
    // The copy shares its data with the model, so the edit to 7 shows in both.
    auto shown = fight().battleInfo;
    shown.Edit().mutable_players(0)->set_hp(7);
    EXPECT_EQ(fight().battleInfo->players(0).hp(), 7);

    // A new push gives the model a new message instead of writing into the shared one: shown keeps
    // 7 while the model has 3. The result that follows does not clear battleInfo.
    Push<battle::S2CBattleInfo>("info { players { hp: 3 } }");
    Push<battle::S2CBattleResult>("result {}");
    EXPECT_EQ(shown->players(0).hp(), 7);
    EXPECT_EQ(fight().battleInfo->players(0).hp(), 3);
}

TEST_F(RunModels, ATutorialStepMovesOnAndSavesItsResumePoint) {
    // The guideId that gets saved is the step's flush, such as 4 for step 5. There is no row 8,
    // though step 7 names it in save, and the test goes on with 9.
    SetRows<TutorialConfig>({{.id = 5, .flush = 4, .save = 6},
                             {.id = 6, .flush = 5, .save = 7, .targetName = "2"},
                             {.id = 7, .flush = 6, .save = 8, .targetName = "chest", .afevent = "step7"},
                             {.id = 9, .flush = 99999, .save = 99999}});
    Note(tutorial().onNextStep, "next");
    Note(tutorial().onGuideFinished, "finished");
    SetStep(5);
    // A current step is not enough to be in the tutorial; enableGuide must be on as well.
    EXPECT_FALSE(tutorial().IsInGuide());
    GameManager::inst().enableGuide = true;

    EXPECT_DOES(tutorial().ReportTargetUsed(), "") << "the step has no target";
    EXPECT_DOES(tutorial().Next(5, false, false), "C2SSaveGuide { guideId: 4 }");
    EXPECT_DOES(tutorial().Next(5, false, false), "") << "the step is over";
    // This call saves but does not move on. Step 6 stays current until its target is reported as
    // used, which saves the same 5 again.
    EXPECT_DOES(tutorial().Next(6, true, true), "C2SSaveGuide { guideId: 5 }");
    EXPECT_EQ(tutorial().curGuideId(), 6);
    EXPECT_DOES(tutorial().ReportTargetUsed(), "C2SSaveGuide { guideId: 5 }");
    EXPECT_DOES(tutorial().Next(7, true, true), "C2SSaveGuide { guideId: 6 }, C2SSaveGuide { guideId: 6 }, both step7");
    EXPECT_DOES(tutorial().Next(9, false, false), "C2SSaveGuide { guideId: 99999 }");
    EXPECT_FALSE(tutorial().IsInGuide());
    // Steps 5, 6 and 7 raise "next" once each, and the last step raises "finished" in its place.
    EXPECT_THAT(raised, ElementsAre("next", "next", "next", "finished"));
}

}  // namespace

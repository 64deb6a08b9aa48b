/*
 * Takes pictures of the screens of an adventure run, in each language. A test signs in, arranges
 * the run on the server or pushes a server message, reaches a screen by clicks and hands it to
 * Snap under a name of its own. The order of the steps matters, because each picture shows what
 * the steps before it left on the screen. Waits stand before pictures whose content would
 * otherwise still be moving.
 */
#include "game/models/ModelMission.h"
#include "game/tables/AdvanAreaConfig.h"
#include "protocol/battle.pb.h"
#include "server/adventure/CardOffers.h"
#include "server/adventure/Missions.h"
#include "server/adventure/RunHero.h"
#include "tests/game/ui/adventure/RunScreenTest.h"
#include "tests/support/ScreenTour.h"

namespace {

constexpr int kPriest = 104;  // who can see the cells to come

class RunTour : public RunScreenTest<ScreenTour> {
protected:
    // A hero some way into a run.
    void StartSeasonedRun(int heroId = 101) {
        StartRun(heroId);
        DropMissions();
        // All changes are made to one run and pushed together, so the map is updated once with the
        // finished state.
        Change([](Server::Run& run) {
            RaiseToLevel(run, 4);
            // This has to follow the rise in level, so that no choice of an award is left waiting
            // over the map.
            run.info.clear_upgradechoice();
            run.info.set_coin(64);
            run.info.set_score(780);
            run.info.set_equipcount(2);
            run.hero().set_exp(18);
            Hurt(run, 38);
            for (int cardId : {kIronSword, kBuckler, kBomb, kBoomerang, 100003, 100008, 200009, 102001, 100022})
                GainCard(run, cardId);
            // The cards must have been gained first; these two then move from the bag to the
            // slots.
            for (int cardId : {kIronSword, kBuckler}) PutInSlot(run, cardId);
            for (int count = 0; count < 3; ++count) GainRune(run);
            for (int count = 0; count < 4; ++count) GainMaterials(run, 1);
            GainSpoils(run, Server::MakeStack(Server::Currency::Gold, 45));
        });
        // Longer than the wait for the row alone, so that what the map shows of these gains can
        // settle before a picture is taken.
        Wait(1.5f);
    }
};
IN_BOTH_LANGUAGES(RunTour);

TEST_P(RunTour, WorldMap) {
    SignIn();
    Open("PanelAdventure");
    Snap("PanelAdventure-new");
    // The message is given in protobuf's text format, and the two literals form one text. Areas
    // 101 to 103 have three bosses and 104 has one, so that the map has areas at different stages.
    // The panel is then opened again to show them.
    Push<adventure::S2CAdventureLevel>(
        "levelInfos { id: 101 boss: 3 professions: 101 score: 1840 } levelInfos { id: 102 boss: 3 score: 2210 }"
        "levelInfos { id: 103 boss: 3 professions: 104 score: 2675 } levelInfos { id: 104 boss: 1 }");
    Open("PanelAdventure");
    Snap("PanelAdventure");
    Click("PanelAdventure/place3");
    Snap("PanelAdventure-cleared");
    Click("PanelAdventure/btnRight");
    Snap("PanelAdventure-locked");
}

TEST_P(RunTour, Map) {
    StartSeasonedRun(kPriest);
    // The row has one cell of each sort: a fight, an event and a boss. An event is given by its
    // kind alone, as cellId is the first field of a CellSpec.
    SetRow({{.monsterId = kWolf}, {CellId::Alchemist}, {.monsterId = kSpiderQueen, .isBoss = true}});
    Select(0);
    Snap("PanelAdventureMain");
    Click("PanelAdventureMain/btnSetting");
    Snap("PanelGameSetting-run");
    Click("PanelGameSetting/btnClose");
    // Change returns when the row has settled again, so the click that follows meets a map at
    // rest.
    Change([](Server::Run& run) { run.info.set_curfloor(2); });
    ClickOption(1);
    Click("PanelAdventureMain/ability");
    // The pointer has to rest on the option while the picture is taken, so nothing is clicked in
    // between.
    Hover(CellAt(1) + "/option[0]");
    Snap("PanelAdventureMain-preview");
    Click("PanelAdventureMain/btnBox");
    Snap("PanelAdventureMain-spoils");
    Click("PanelAdventureMain/tabBuffs");
    Snap("PanelAdventureMain-materials");
}

TEST_P(RunTour, Options) {
    constexpr int kManaCrystal = 1019, kGambler = 1021;
    StartSeasonedRun();
    // Three cells are shown at a time, so the six events take two rows. The second loop adds 3 to
    // its positions, which gives the pictures the numbers 0 to 5 without overwriting the first
    // ones.
    SetRow({{CellId::CursedChest}, {CellId::Tailor}, {kManaCrystal}});
    for (int position = 0; position < 3; ++position) {
        Select(position);
        Snap(Format("PanelAdventureMain-options{0}", position));
    }
    SetRow({{kGambler}, {CellId::Alchemist}, {CellId::TreasureChest}});
    for (int position = 0; position < 3; ++position) {
        Select(position);
        Snap(Format("PanelAdventureMain-options{0}", position + 3));
    }
}

TEST_P(RunTour, Cards) {
    StartSeasonedRun();
    // The cells stand in the order of the screens in the loop below: the merchant at 0 opens
    // PanelCardChoice, the blacksmith at 1 PanelCardUpgrade and the tavern at 2 PanelCardDelete.
    SetRow({{CellId::Merchant}, {CellId::Blacksmith}, {CellId::Tavern}});
    Click("PanelAdventureMain/btnBag");
    Snap("PanelCardBag");
    Click("PanelCardBag/btnClose");
    int position = 0;
    for (const std::string screen : {"PanelCardChoice", "PanelCardUpgrade", "PanelCardDelete"}) {
        Select(position++);
        Snap(screen);
        Click(screen + "/btnClose");
    }
    Snap("PanelAdventureMain-shop");
    // The tavern is still selected although its screen was closed, and selecting it again would do
    // nothing. This button is the way back to the screen.
    Click(CellAt(2) + "/btnReopen");
    EXPECT_TRUE(IsOpen("PanelCardDelete"));
}

TEST_P(RunTour, AwardsAndMissions) {
    // Not a seasoned run, because that one drops the missions which are needed further down.
    StartRun();
    Change([](Server::Run& run) { OfferAward(run); });
    Snap("PanelUpgradeAward");
    Click("PanelUpgradeAward/btnOffering");
    // The offering plays out first; the picture is meant to show its end.
    WaitFor("PanelOffering/finish");
    Snap("PanelOffering");
    Click("PanelOffering/btnSure");

    // This is a copy, so it keeps its contents while the change below makes the server send new
    // progress.
    const auto missions = ModelMission::inst().data->missions();
    Change([&](Server::Run& run) {
        AdvanceMission(run, static_cast<Server::MissionId>(missions[0].id()), missions[0].targetvalue());
        // The first mission is completed, which brings up its popup, and the second is left
        // halfway for the list. The division is of whole numbers: a target of 5 gives 2.
        AdvanceMission(run, static_cast<Server::MissionId>(missions[1].id()), missions[1].targetvalue() / 2);
    });
    Snap("PanelMissionFinish");
    Push<mission::S2CMissionFinish>("heroId: 101 mission { id: 9 targetValue: 4 gold: 70 }");
    Wait(0.5f);
    Snap("PanelMissionFinish-longest");
    Click("PanelMissionFinish/btnClose");
    Click("PanelAdventureMain/btnMission");
    Snap("PanelMission");
}

TEST_P(RunTour, MissionInBattle) {
    StartSeasonedRun();
    SetRow({{.monsterId = kWolf}});
    ClickOption(0);
    WaitForState(GameState::Battle);
    // Lets the opening of the battle pass before the popup is put over it.
    Wait(3);
    // The longest of the heroes' names and of the missions' texts.
    Push<mission::S2CMissionFinish>("heroId: 103 mission { id: 9 targetValue: 4 gold: 70 }");
    Wait(0.5f);
    Snap("PanelMissionFinish-battle");
    // The popup is not closed first, so the picture shows how it goes together with the result of
    // the battle.
    Push<battle::S2CBattleResult>("result { isWin: true score: 240 }");
    Wait(1.5f);
    Snap("PanelMissionFinish-battleWon");
}

TEST_P(RunTour, Victory) {
    StartSeasonedRun();
    SetRow({{CellId::WayHome}});
    ClickOption(0);
    Snap("PanelUnlockMonster");
    // The unlocked monster is shown before the victory screen and has to be closed to reveal it.
    Click("PanelUnlockMonster/btnClose");
    Snap("PanelAdventureVictory");
    // The longest of the heroes' names and of the missions' texts.
    Push<mission::S2CMissionFinish>("heroId: 103 mission { id: 9 targetValue: 4 gold: 70 }");
    Wait(0.5f);
    Snap("PanelMissionFinish-victory");
}

TEST_P(RunTour, Defeat) {
    StartRun();
    // Both screens are opened directly, without a lost fight, but from within a run.
    Open("PanelAdventureResume");
    Snap("PanelAdventureResume");
    Open("PanelAdventureFail");
    Snap("PanelAdventureFail");
}

}  // namespace

/*
 * Starts, resumes, pauses and gives up runs, and registers the adventure's features. A run begins
 * in CreateRun, which checks the player and creates the stored run and its hero; then a floor is
 * dealt, missions are drawn and the whole run is sent. EnterAdventure takes this road from floor 1
 * or with the tutorial's cells, StartBountyRun from the floor that suits its monster. The stored
 * run itself marks the player as busy, as HasRun shows.
 */
#include "server/adventure/Runs.h"

#include "game/tables/AdvanAreaConfig.h"
#include "game/tables/MonsterConfig.h"
#include "server/adventure/Endings.h"
#include "server/adventure/FirstRun.h"
#include "server/adventure/Missions.h"
#include "server/adventure/Road.h"
#include "server/adventure/RunHero.h"
#include "server/battle/Battles.h"
#include "server/core/Economy.h"
#include "server/core/Events.h"
#include "server/core/Features.h"
#include "server/core/Profile.h"

namespace Server {

// Declared here because RegisterAdventure calls them; RegisterLessons and RegisterRunMissions, for
// example, are defined beside the code that they register.
void RegisterAbilities(Features& features);
void RegisterAreas(Features& features);
void RegisterAwards(Features& features);
void RegisterCellOptions(Features& features);
void RegisterFights(Features& features);
void RegisterLessons(Features& features);
void RegisterRunCards(Features& features);
void RegisterRunMissions(Features& features);

namespace {

constexpr int kEntryRefused = 1;
// What a bounty hunter gets for the floors that it did not walk.
constexpr int kBountyLevelsAboveFirstMonster = 1;
constexpr int kBountyCoinsForEachFloor = 40;

Run CreateRun(Session& session, int areaId, int heroId) {
    Require(AdvanAreaConfig::Find(areaId), "no such area");
    Require(FindHero(session, heroId), "the hero is not the player's");
    Require(!HasRun(session) && !IsInBattle(session), "the player is busy");
    // Edit creates the run, and Run::Of would refuse without it. The checks come first, so a
    // refused entry leaves no run behind.
    session.Edit<stored::Run>().mutable_info()->set_id(areaId);
    Run run = Run::Of(session);
    CreateHero(run, heroId);
    return run;
}

void ShowRun(Run& run) {
    adventure::S2CEnterAdventure answer;
    *answer.mutable_info() = run.info;
    run.session.Send(answer);
}

void SetOut(Run& run) {
    // Comes after the floor is dealt, when the run's flags are set, as the choice of missions
    // depends on them.
    DrawMissions(run);
    ShowRun(run);
}

void EnterAdventure(Session& session, const adventure::C2SEnterAdventure& request) {
    // The main quest's link opens the area map even during a pause, and the client shows no refusal. So the player is
    // led back to the run that they have.
    if (HasRun(session)) {
        // Ends a pause, and refuses while a fight is under way.
        Run run = Run::OnMap(session);
        return ShowRun(run);
    }
    // The lock is tested on this way in and not in CreateRun, so a bounty can lead into an area
    // whatever its lock says.
    Require(IsAreaUnlocked(session, request.id()), "the area is locked");
    Run run = CreateRun(session, request.id(), request.heroid());
    if (IsFirstRunDue(session))
        DealFirstRun(run);
    else
        EnterFloor(run, 1);
    SetOut(run);
}

// Uses the same message as a successful entry, with a code in place of the run.
void SayEntryRefused(Session& session) { session.Send<adventure::S2CEnterAdventure>(kEntryRefused); }

// Pausing and giving up both pass through here, so neither works in the tutorial or during a
// fight. OnMap ends an earlier pause, which Pause then sets anew.
Run RunToLeave(Session& session) {
    Require(!IsInTutorial(session), "the tutorial is not over");
    return Run::OnMap(session);
}

void Pause(Session& session, const adventure::C2SPauseAdventure&) {
    RunToLeave(session).info.set_ispause(true);
    session.Send(adventure::S2CPauseAdventure());
}

void GiveUp(Session& session, const adventure::C2SGiveUpAdventure&) {
    Run run = RunToLeave(session);
    session.Send(adventure::S2CAdventureFail());
    LoseRun(run);
}

void PushRunAtLogin(Session& session) {
    if (!HasRun(session)) return;
    session.Send<adventure::S2CAdventureInfo>(session.Read<stored::Run>().info());
}

int FloorNearest(int areaId, int bossLevel) {
    const auto distance = [=](int floor) { return std::abs(BossLevel(areaId, floor) - bossLevel); };
    int nearest = 1;
    // A tie goes to the later floor: with bosses of level 5 and 9 and a wanted level of 7, both
    // are 2 away and floor 2 is taken. An area with one floor skips the loop and gives 1.
    for (int floor = 2; floor <= AdvanAreaConfig::GetItem(areaId)->levelAmount; ++floor)
        if (distance(floor) <= distance(nearest)) nearest = floor;
    return nearest;
}

}  // namespace

void StartBountyRun(Session& session, const BountyFight& fight) {
    const int bossLevel = Require(MonsterConfig::Find(fight.monsterId), "no such monster")->LEVEL;
    Run run = CreateRun(session, fight.areaId, fight.heroId);
    // These must be set before the floor is dealt and the missions are drawn: DealCell puts
    // bountymonster in the boss's cell, and DrawMissions leaves out boss missions when istask is
    // set.
    run.info.set_istask(true);
    run.state.set_bountytag(fight.tag);
    run.state.set_bountymonster(fight.monsterId);

    const int floor = FloorNearest(fight.areaId, bossLevel);
    // If the plan's first row has level 4, the hero is raised to 5, or to its own highest level if
    // that is lower. Each level gained brings its offer of cards.
    RaiseToLevel(run, FloorPlan(fight.areaId, floor).at(0)->monsterLevel + kBountyLevelsAboveFirstMonster);
    // Added to the starting coins: floor 3 gives 2 * 40 = 80 more, floor 1 none.
    AddCoins(run, (floor - 1) * kBountyCoinsForEachFloor);
    EnterFloor(run, floor);
    SetOut(run);
}

bool HasRun(const Session& session) { return session.Has<stored::Run>(); }

void RegisterAdventure(Features& features) {
    // A login sends the run as a message of its own kind, a reconnect as an update.
    features.OnLogin(PushOrder::Run, PushRunAtLogin);
    features.OnReconnect(PushOrder::Run, PushRunIfAny);
    features.OnRequest(EnterAdventure, SayEntryRefused);
    features.OnRequest(Pause);
    features.OnRequest(GiveUp);

    RegisterAbilities(features);
    RegisterAreas(features);
    RegisterAwards(features);
    RegisterCellOptions(features);
    RegisterFights(features);
    RegisterLessons(features);
    RegisterRunCards(features);
    RegisterRunMissions(features);
}

}  // namespace Server

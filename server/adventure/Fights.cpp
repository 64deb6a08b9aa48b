/*
 * Carries a fight from the map to its result and back. StartFight builds both fighters, notes the
 * cell in curbattlecellguid and hands over to StartBattle; the outcome comes back through
 * EndFight, which books used items and missions and goes on to Victory or Defeat. Victory finds
 * the monster again by that guid, so it has to stay set until the fight is settled. After a first
 * defeat the run waits with waitforresume set until AnswerRevive resumes or ends it.
 */
#include "server/adventure/Fights.h"

#include "game/tables/AdvanAreaConfig.h"
#include "game/tables/AdventureIds.h"
#include "game/tables/DropConfig.h"
#include "game/tables/MonsterConfig.h"
#include "server/adventure/Abilities.h"
#include "server/adventure/Areas.h"
#include "server/adventure/Endings.h"
#include "server/adventure/FirstRun.h"
#include "server/adventure/Missions.h"
#include "server/adventure/Monsters.h"
#include "server/adventure/Road.h"
#include "server/adventure/RunDeck.h"
#include "server/adventure/RunHero.h"
#include "server/battle/Battles.h"
#include "server/core/Economy.h"
#include "server/village/Perks.h"

namespace Server {
namespace {

constexpr int kScoreForEachLevel = 20;
constexpr int kBossScoreFactor = 3;
constexpr int kScoreForEachTurnSaved = 10;
constexpr int kTurnsOfASlowVictory = 6;
constexpr int kTurnsOfAQuickVictory = 3;

// A level 4 boss beaten in 4 turns gives 4 * 20 * 3 = 240, plus 2 saved turns * 10, so 260. From 6
// turns on the bonus is 0 and never turns negative.
int ScoreOf(int level, bool isBoss, const BattleOutcome& outcome) {
    return level * kScoreForEachLevel * (isBoss ? kBossScoreFactor : 1) +
           std::max(kTurnsOfASlowVictory - outcome.turns, 0) * kScoreForEachTurnSaved;
}

// Gives the coins.
int CollectDrop(Run& run, int level, bool isBoss) {
    const auto drop = DropConfig::ForMonster(level, isBoss);
    // Without a row for this level the monster gives no experience and no materials either.
    if (!drop) return 0;
    const auto area = AdvanAreaConfig::GetItem(run.info.id());
    const VillagePerks perks = PerksOf(run.session);
    // The bonus is included in what is returned, so the verdict names the same amount that was
    // handed to AddCoins.
    const int coins = WithBonus(drop->gold, perks.coinBonus);
    AddCoins(run, coins);
    GainExperience(run, WithBonus(drop->exp, perks.expBonus));
    if (run.random().Chance(drop->tiem)) GainMaterials(run, area->wantedItems);
    return coins;
}

// Runs before the result is looked at, so items are spent and missions advance in a lost fight
// too.
void CountFight(Run& run, const BattleOutcome& outcome) {
    for (int cardId : outcome.itemsUsed) SpendItemCard(run, cardId);
    AdvanceMission(run, MissionId::PlayCards, outcome.cardsPlayed.size());
    AdvanceMission(run, MissionId::DealDamage, outcome.damageDealt);
    AdvanceMission(run, MissionId::UseSkills, outcome.skillsUsed);
}

void CountKill(Run& run, bool isBoss, const BattleOutcome& outcome) {
    run.log().set_killcount(run.log().killcount() + 1);
    AdvanceMission(run, MissionId::KillMonsters);
    if (isBoss) AdvanceMission(run, MissionId::KillBosses);
    if (outcome.turns <= kTurnsOfAQuickVictory) AdvanceMission(run, MissionId::WinQuickly);
}

void OpenWayOut(Run& run) {
    // Guide and istask runs end with their first boss, whatever the floor. Other runs get the way
    // home only once curfloor has reached the area's levelAmount.
    const bool isLastFloor = run.info.isguide() || run.info.istask() ||
                             run.info.curfloor() >= AdvanAreaConfig::GetItem(run.info.id())->levelAmount;
    InsertCell(run, MakeCell(run, isLastFloor ? CellId::WayHome : CellId::WayOnward), 0);
    RecordFloorWon(run);
}

BattleVerdict Victory(Run& run, const BattleOutcome& outcome) {
    // A copy, since the cells of the run change below while the guid and the boss mark are still
    // needed, the guid even after the cell is removed.
    const Cell cell = run.cell(run.info.curbattlecellguid());
    const int level = MonsterConfig::GetItem(cell.monsterid())->LEVEL;
    // A winner keeps at least 1 health, even if the battle reports 0, and the healing perk adds to
    // that.
    run.hero().set_hp(std::max(outcome.hp, 1));
    Heal(run, PerksOf(run.session).healAfterBattle);
    // Building the verdict also pays out the drop, because CollectDrop adds the coins and
    // experience to the run.
    const BattleVerdict verdict{.score = ScoreOf(level, cell.isboss(), outcome),
                                .coin = CollectDrop(run, level, cell.isboss())};
    run.AddScore(verdict.score);
    CountKill(run, cell.isboss(), outcome);
    RestAbility(run);

    if (cell.isboss()) OpenWayOut(run);
    RemoveCell(run, cell.guid());
    run.info.clear_curbattlecellguid();
    run.session.Send<adventure::S2CWinBattleCell>(cell.guid());
    run.Push();
    return verdict;
}

// The monster keeps its cell, so the fight can be tried again.
void BackToMap(Run& run) {
    run.info.clear_curbattlecellguid();
    run.info.set_waitforresume(false);
    run.hero().set_hp(run.hero().hpmax());
}

// A guide run puts the hero straight back on the map with full health. In other runs the first
// defeat offers a revive, and one after a revive ends the run.
BattleVerdict Defeat(Run& run) {
    if (run.info.isguide()) {
        BackToMap(run);
        run.Push();
        return {};
    }
    // The client knows that a second defeat is final, and still needs the run to show it.
    if (run.info.resumecount() > 0) {
        LoseRun(run);
        return {};
    }
    run.hero().set_hp(0);
    run.info.set_waitforresume(true);
    run.Push();
    return {.keepShown = true};
}

BattleVerdict EndFight(Session& session, const BattleOutcome& outcome) {
    Run run = Run::Of(session);
    CountFight(run, outcome);
    return outcome.won ? Victory(run, outcome) : Defeat(run);
}

void AnswerRevive(Session& session, const adventure::C2SAdventureResume& request) {
    adventure::S2CAdventureResume answer;
    if (!session.Has<stored::Run>()) Refuse("no run is under way", answer);
    Run run = Run::Of(session);
    Require(run.info.waitforresume(), "the hero has not fallen");
    DismissBattle(session);
    answer.set_result(request.isresume());
    if (!request.isresume()) {
        // Declining costs nothing and is answered before the run is ended.
        session.Send(answer);
        return LoseRun(run);
    }
    Spend(session, Currency::RevivePotion, 1);
    BackToMap(run);
    // The client counts the revive itself when the answer arrives.
    run.Push();
    // Any count above 0 makes Defeat end the run the next time the hero falls.
    run.info.set_resumecount(run.info.resumecount() + 1);
    session.Send(answer);
}

void RememberFight(Session& session, int monsterId) {
    auto& fought = *session.Edit<stored::AdventureRecord>().mutable_foughtmonsters();
    if (!Contains(fought, monsterId)) fought.Add(monsterId);
}

}  // namespace

void StartFight(Run& run, int cellGuid) {
    Cell& cell = run.cell(cellGuid);
    BattleSetup battle;
    battle.self = FighterOf(run);
    // A cell with monster id 0 is refused before anything in the run is changed.
    battle.enemy = MonsterIn(run.info.id(), Require(cell.monsterid(), "the cell holds no monster"));
    if (run.info.isguide()) ScriptFirstRunBattle(battle);
    // Has to follow the script, which sets the monster's health outright and would undo the wound.
    SpringAmbush(run, cellGuid, battle.enemy);

    RememberFight(run.session, cell.monsterid());
    cell.set_isfirstmeet(false);
    run.info.set_curbattlecellguid(cellGuid);
    // The run goes out with the cell's guid set before the battle starts, so the client already
    // knows which cell is being fought over.
    run.Push();
    StartBattle(run.session, battle);
}

void RegisterFights(Features& features) {
    OnBattleEnd(features, BattleKind::Adventure, EndFight);
    features.OnRequest(AnswerRevive);
}

}  // namespace Server

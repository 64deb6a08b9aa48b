/*
 * Builds and steers the first run from the rows of FirstadvConfig. DealFirstRun turns the rows, in
 * table order, into the road; later ScriptFirstRunBattle and FirstRunAward look up the row of a
 * fight by its monster id. The first match wins, so a monster that stands in two rows would always
 * fight and reward by the earlier one.
 */
#include "server/adventure/FirstRun.h"

#include "game/tables/FirstadvConfig.h"
#include "server/adventure/CardOffers.h"
#include "server/adventure/Road.h"
#include "server/core/Profile.h"

namespace Server {
namespace {

// A row of FirstadvConfig under the meanings of its columns.
struct ScriptedCell {
    explicit ScriptedCell(const FirstadvConfigItem& row)
        : cellId(row.acardid),
          monsterId(row.para1),
          freeCards(row.para2),
          openingCards(row.para3),
          monsterHealth(row.para4),
          isBoss(row.para5 == 1),
          award(row.para6) {}

    int cellId;
    int monsterId;
    std::vector<int> freeCards;
    std::vector<int> openingCards;
    int monsterHealth;
    bool isBoss;
    std::vector<int> award;
};

ScriptedCell FightWith(int monsterId) {
    const auto row = FirstadvConfig::First([=](const FirstadvConfigItem& row) { return row.para1 == monsterId; });
    return ScriptedCell(*Require(row, "the fight is not in the script"));
}

Cell DealCell(Run& run, const ScriptedCell& script) {
    // A row with a monster id becomes a fight, and its cell id and free cards are not used.
    if (script.monsterId != 0) return MakeMonsterCell(run, script.monsterId, script.isBoss);
    Cell cell = MakeCell(run, script.cellId);
    // The script's cards replace those that MakeCell dealt, at a price of 0. A row without free
    // cards leaves the cell as it was dealt.
    if (!script.freeCards.empty()) cell.clear_cards();
    for (int cardId : script.freeCards) AddOffer(run, cell, cardId, 0);
    return cell;
}

// Those that the deck lacks are skipped, as the run may have been started with any hero.
void PutOnTop(std::vector<int>& deck, const std::vector<int>& cards) {
    // With deck A, B, C, D and cards C, A, the first swap gives C, B, A, D and the second C, A, B,
    // D. Searching from top on leaves the cards already placed alone.
    auto top = deck.begin();
    for (int cardId : cards)
        if (const auto card = std::find(top, deck.end(), cardId); card != deck.end()) std::iter_swap(top++, card);
}

}  // namespace

bool IsFirstRunDue(const Session& session) {
    return IsInTutorial(session) && !session.Read<stored::AdventureRecord>().firstrundone();
}

void DealFirstRun(Run& run) {
    // This mark is what makes StartFight, Defeat and OfferAward follow the rules of the first run.
    run.info.set_isguide(true);
    run.info.set_curfloor(1);
    for (const auto& row : FirstadvConfig::list()) *run.state.add_road() = DealCell(run, ScriptedCell(*row));
    LayCells(run);
}

void ScriptFirstRunBattle(BattleSetup& battle) {
    // Expects both fighters to be filled in already: the monster id finds the row, and the deck is
    // reordered in place.
    const ScriptedCell script = FightWith(battle.enemy.monsterId);
    battle.scripted = true;
    battle.cannotLose = true;
    battle.enemy.hp = battle.enemy.hpMax = script.monsterHealth;
    PutOnTop(battle.self.deck, script.openingCards);
}

std::vector<int> FirstRunAward(Run& run) {
    const int guid = run.info.curbattlecellguid();
    // The guid is 0 outside a fight, as Victory clears it. The list is then empty, and no choice
    // is added.
    return guid == 0 ? std::vector<int>() : FightWith(run.cell(guid).monsterid()).award;
}

}  // namespace Server

// The primitives that act on each card that the step's target selects.
#include <algorithm>

#include "game/rules/CardIds.h"
#include "game/rules/CardRules.h"
#include "game/tables/CardConfig.h"
#include "server/battle/Actions.h"
#include "server/battle/Effects.h"

namespace Server::Combat {
namespace {

// Bounds the extra runs stored on a card. Source::OfCard adds the normal run, so a card at the
// limit performs ten times.
constexpr int kMaxRepetitions = 9;

// One selected card, with what the step says of it.
struct Subject {
    Effects& effects;
    Board& board;
    const Step& step;
    int side;  // of the effect's source
    // Evaluated once per step, before the cards are selected, so it is the same for each of them.
    int amount;
    // A copy: a change to it reaches the battle only through Board::Update.
    Card card;
};

// Collects guids rather than cards, because the actions may move or change the cards while the
// list is being worked through. A type of 0 takes every card.
std::vector<int> GuidsOf(const Cards& cards, int type = 0) {
    std::vector<int> guids;
    for (const Card& card : cards)
        if (type == 0 || CardRules::TypeOf(card.cardid()) == type) guids.push_back(card.guid());
    return guids;
}

// An empty zone returns before the roll, so Roll is not asked to pick among zero cards.
std::vector<int> OneOf(Board& board, const Cards& cards) {
    if (cards.empty()) return {};
    return {cards[board.Roll(cards.size())].guid()};
}

// Drops the acting card's own guid, so a card cannot find itself. With action cards 4, 7 and 9 in
// the row and 9 acting, the result is 7.
std::vector<int> LastPlayedBefore(const Board& board, int guid) {
    std::vector<int> guids = GuidsOf(board.info().battlecards(), CardKind::Action);
    std::erase(guids, guid);
    if (guids.empty()) return {};
    return {guids.back()};
}

std::vector<int> Select(Board& board, const Performance& performance, Target target) {
    const battle::BattlePlayer& self = board.player(performance.source.side);
    const battle::BattlePlayer& foe = board.player(FoeOf(performance.source.side));
    switch (target) {
        case Target::This: return {performance.source.guid};
        case Target::Chosen: return {performance.occasion.chosenGuid};
        case Target::Made: return performance.made;
        case Target::LastPlayed: return LastPlayedBefore(board, performance.source.guid);
        case Target::Hand: return GuidsOf(self.handcards());
        case Target::Curses: return GuidsOf(self.handcards(), CardKind::Curse);
        case Target::Equips: return GuidsOf(self.equips());
        case Target::RandomEquip: return OneOf(board, self.equips());
        case Target::FoeRandomHand: return OneOf(board, foe.handcards());
        case Target::FoeRandomEquip: return OneOf(board, foe.equips());
        // ParseStep pairs these two with the fighter actions, so no card is selected for them.
        case Target::Self:
        case Target::Foe: break;
    }
    return {};
}

// Turns a function for one card into an Action for a whole step. The guids are fixed before the
// first card is handled, so cards that arrive meanwhile are not touched.
template <void (*Act)(Subject&)>
void ForEach(Effects& effects, Performance& performance, const Step& step) {
    Board& board = effects.board();
    const int amount = effects.AmountOf(step, performance);
    for (int guid : Select(board, performance, step.target)) {
        const auto placed = board.Find(guid);
        // Looked up afresh each time, as the action on an earlier card may have removed this one
        // or ended the battle.
        if (!placed || board.IsOver()) continue;
        Subject subject{effects, board, step, performance.source.side, amount, placed->card};
        Act(subject);
    }
}

void Discard(Subject& it) { it.board.Discard(it.card.guid()); }
void Vanish(Subject& it) { it.board.Vanish(it.card.guid()); }
void PutIntoDeck(Subject& it) { it.board.PutIntoDeck(it.card.guid()); }
void ReturnToHand(Subject& it) { it.board.ReturnToHand(it.card.guid()); }
void Steal(Subject& it) { it.board.Steal(it.card.guid()); }

// The copies go to the side of the effect's source, whoever holds the original. They take over its
// property and cost changes, but not its repetitions.
void Copy(Subject& it) {
    for (int made = 0; made < it.amount; ++made) {
        Card copy = it.board.NewCard(it.side, it.card.cardid(), true);
        copy.set_property(it.card.property());
        copy.set_addcost(it.card.addcost());
        copy.set_isfixedcost(it.card.isfixedcost());
        // Once the hand refuses a copy, the remaining ones are not made.
        if (!it.board.AddToHand(it.side, copy)) return;
    }
}

// Makes as many pieces as the amount says, all of the card id that comes first in the step's list,
// and hands them to the board together.
void Split(Subject& it) {
    std::vector<Card> pieces;
    for (int made = 0; made < it.amount; ++made)
        pieces.push_back(it.board.NewCard(it.side, it.step.what.front(), true));
    it.board.Split(it.card.guid(), pieces);
}

// Adds to what earlier changes left: an addcost of 2 and an amount of -1 give 1.
void ChangeCost(Subject& it) {
    it.card.set_addcost(it.card.addcost() + it.amount);
    it.board.Update(it.card);
}

// Overwrites addcost instead of adding to it, so earlier cost changes are lost.
void FixCost(Subject& it) {
    it.card.set_isfixedcost(true);
    it.card.set_addcost(it.amount);
    it.board.Update(it.card);
}

void Repeat(Subject& it) {
    // Both ends are held: 8 and an amount of 3 stop at 9, and a negative amount cannot go below 0.
    it.card.set_multiple(std::clamp(it.card.multiple() + it.amount, 0, kMaxRepetitions));
    it.board.Update(it.card);
}

// Swaps only the card id, so the guid, cost changes and repetitions stay with the card. An upgrade
// of 0 means there is none.
void Upgrade(Subject& it) {
    const int upgraded = CardConfig::GetItem(it.card.cardid())->upgrade;
    if (upgraded == 0) return;
    it.card.set_cardid(upgraded);
    it.board.Update(it.card);
}

void Infuse(Subject& it) {
    it.card.set_property(it.step.what.front());
    it.board.Update(it.card);
}

// Matters to the tally as well: Duel::PlayCard counts a card played from the local side's items
// only if it is not temporary.
void Keep(Subject& it) {
    it.card.set_istemp(false);
    it.board.Update(it.card);
}

// Worn equipment steps forward, acts as at both ends of a turn and steps back.
void Operate(Subject& it) {
    const Source source = Source::OfCard(it.side, it.card);
    // Equipment with no steps for either end of a turn stays where it is instead of moving for
    // nothing.
    if (!it.effects.Reacts(source, Trigger::TurnStart) && !it.effects.Reacts(source, Trigger::TurnEnd)) return;
    it.board.MoveToRow(it.card.guid());
    it.effects.Perform(source, Trigger::TurnStart);
    it.effects.Perform(source, Trigger::TurnEnd);
    it.board.ReturnToEquips(it.side, it.card.guid());
}

// Free of cost and conditions, and without the choice that the card would ask for.
void Cast(Subject& it) {
    if (CardRules::TypeOf(it.card.cardid()) == CardKind::Equipment)
        it.board.Wear(it.card.guid());
    else
        it.board.MoveToRow(it.card.guid());
    // Resolves for the source's side and performs no Chosen steps. Cards that cast each other are
    // halted by the depth limit in Effects::Perform.
    it.effects.Resolve(it.side, it.card);
}

}  // namespace

// The number after a function is how many ids its row must list. ParseStep enforces it, which is
// why Split and Infuse may read the first id unchecked.
const ActionRules& CardActions() {
    static const ActionRules rules = {
        {"discard", {ForEach<Discard>}},     {"vanish", {ForEach<Vanish>}},   {"toDeck", {ForEach<PutIntoDeck>}},
        {"toHand", {ForEach<ReturnToHand>}}, {"steal", {ForEach<Steal>}},     {"copy", {ForEach<Copy>}},
        {"split", {ForEach<Split>, 1}},      {"cost", {ForEach<ChangeCost>}}, {"fixCost", {ForEach<FixCost>}},
        {"repeat", {ForEach<Repeat>}},       {"upgrade", {ForEach<Upgrade>}}, {"infuse", {ForEach<Infuse>, 1}},
        {"keep", {ForEach<Keep>}},           {"operate", {ForEach<Operate>}}, {"cast", {ForEach<Cast>}},
    };
    return rules;
}

}  // namespace Server::Combat

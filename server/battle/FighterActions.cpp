// The primitives that act on a fighter, or on the blow that is about to land.
#include <algorithm>

#include "game/rules/CardIds.h"
#include "game/rules/CardRules.h"
#include "game/tables/TokenConfig.h"
#include "server/battle/Actions.h"
#include "server/battle/BattleSetup.h"
#include "server/battle/Effects.h"

namespace Server::Combat {
namespace {

// Sides are relative to the source, not to the turn: a token that reacts while the other side
// moves still has its own side as Self. Any target but Self means the foe.
int SideOf(const Performance& performance, const Step& step) {
    return step.target == Target::Self ? performance.source.side : FoeOf(performance.source.side);
}

// An element that the step names wins over the source's own. A source whose element is 0 falls
// back to Steel.
int ElementOf(const Performance& performance, const Step& step) {
    if (!step.what.empty()) return step.what.front();
    return performance.source.element != 0 ? performance.source.element : Element::Steel;
}

// The step's cards, or without any the actions that the fighter's class may be offered.
std::vector<int> CardsOf(const Step& step, const battle::BattlePlayer& player) {
    if (!step.what.empty()) return step.what;
    // A fighter without a hero has heroid 0 and gets the first hero's pool instead.
    std::vector<int> pool = CardPoolOf(player.heroid() != 0 ? player.heroid() : GameConst::kFirstHeroId);
    std::erase_if(pool, [](int cardId) { return CardRules::TypeOf(cardId) != CardKind::Action; });
    return pool;
}

// The list must not be empty, as the roll is used directly as an index into it.
int PickOne(Board& board, const std::vector<int>& cardIds) {
    return cardIds[board.Roll(static_cast<int>(cardIds.size()))];
}

void Damage(Effects& effects, Performance& performance, const Step& step) {
    const Source& source = performance.source;
    const Occasion blow{.cardId = source.kind == SourceKind::Card ? source.id : 0,
                        .element = ElementOf(performance, step),
                        .amount = effects.AmountOf(step, performance)};
    // Only a played or chosen card's or skill's blow counts as a hit. Damage from other triggers
    // is dealt plainly, so bonuses do not change it and effects do not answer it.
    const bool isHit = performance.trigger == Trigger::Play || performance.trigger == Trigger::Chosen;
    // Kept for the later steps of this performance, which can read it as "dealt": if 6 of 10
    // points get through, a heal of "dealt" heals 6. The next damage step overwrites it.
    performance.dealt = effects.Damage(SideOf(performance, step), blow, isHit);
}

// Leaves performance.dealt alone, so a later "dealt" still speaks of the last damage step.
void Wound(Effects& effects, Performance& performance, const Step& step) {
    effects.Wound(SideOf(performance, step), effects.AmountOf(step, performance), ElementOf(performance, step));
}

void Heal(Effects& effects, Performance& performance, const Step& step) {
    effects.Heal(SideOf(performance, step), effects.AmountOf(step, performance));
}

// The board is given the new total, not the change: 3 mana and an amount of 2 ask for 5.
void GainMana(Effects& effects, Performance& performance, const Step& step) {
    const int side = SideOf(performance, step);
    effects.board().SetMana(side, effects.board().player(side).mp() + effects.AmountOf(step, performance));
}

void GainMaxMana(Effects& effects, Performance& performance, const Step& step) {
    const int side = SideOf(performance, step);
    effects.board().SetManaMax(side, effects.board().player(side).mpmax() + effects.AmountOf(step, performance));
}

// A negative amount counts as 0, so this never lowers the maximum. Health rises by the same gain,
// and the maximum goes first so that health has room: 30 of 30 with a gain of 5 becomes 35 of 35.
void GainMaxHealth(Effects& effects, Performance& performance, const Step& step) {
    Board& board = effects.board();
    const int side = SideOf(performance, step);
    const int gain = std::max(effects.AmountOf(step, performance), 0);
    board.SetHpMax(side, board.player(side).hpmax() + gain);
    board.SetHp(side, board.player(side).hp() + gain);
}

void AddStacks(Effects& effects, Performance& performance, const Step& step) {
    effects.AddStacks(SideOf(performance, step), step.what.front(), effects.AmountOf(step, performance));
}

// Traits stay.
void Purge(Effects& effects, Performance& performance, const Step& step) {
    const int side = SideOf(performance, step);
    // A copy, because RemoveToken changes the player's own list while the loop runs.
    const auto tokens = effects.board().player(side).tokens();
    for (const battle::BattleToken& token : tokens) {
        const auto row = TokenConfig::GetItem(token.tokenid());
        // The table holds bufftype as text, so the step's number is turned into text and must
        // match it whole.
        if (row->isFeature != 1 && row->bufftype == std::to_string(step.what.front()))
            effects.RemoveToken(side, token.tokenid());
    }
}

void Draw(Effects& effects, Performance& performance, const Step& step) {
    // Worked out once, before the first draw: an amount of "hand" with 3 cards held draws 3,
    // however much the hand grows meanwhile. The first draw that fails ends the step.
    int left = effects.AmountOf(step, performance);
    while (left > 0 && effects.board().Draw(SideOf(performance, step))) --left;
}

void Conjure(Effects& effects, Performance& performance, const Step& step) {
    for (int left = effects.AmountOf(step, performance); left > 0; --left) {
        const int guid = effects.Conjure(SideOf(performance, step), PickOne(effects.board(), step.what));
        // The first card without room ends the step, and the copies still due are dropped.
        if (guid == 0) return;
        performance.made.push_back(guid);
    }
}

// Picks anew for each card, so one id can come more than once. Unlike Conjure, it does not note
// the new guids in performance.made.
void Plant(Effects& effects, Performance& performance, const Step& step) {
    Board& board = effects.board();
    const int side = SideOf(performance, step);
    for (int left = effects.AmountOf(step, performance); left > 0; --left)
        board.ShuffleIntoDeck(side, board.NewCard(side, PickOne(board, step.what), true));
}

void Offer(Effects& effects, Performance& performance, const Step& step) {
    Board& board = effects.board();
    const int side = SideOf(performance, step);
    std::vector<int> pool = CardsOf(step, board.player(side));
    // PickOne needs at least one card to choose from.
    if (pool.empty()) return;
    // Only one offer can wait, and only for the side that is to move: any other is settled by chance.
    if (!board.player(side).selectcards().empty() || !board.player(side).isinturn()) {
        effects.Conjure(side, PickOne(board, pool));
        return;
    }
    std::vector<int> offered;
    // Each picked id leaves the pool with all its copies, so no card is offered twice: a pool of
    // 7, 7 and 9 with an amount of 3 offers only two cards.
    for (int left = effects.AmountOf(step, performance); left > 0 && !pool.empty(); --left) {
        offered.push_back(PickOne(board, pool));
        std::erase(pool, offered.back());
    }
    board.Offer(side, offered);
}

void Exhume(Effects& effects, Performance& performance, const Step& step) {
    Board& board = effects.board();
    const int side = SideOf(performance, step);
    for (int left = effects.AmountOf(step, performance); left > 0; --left) {
        // Counted again in each round, since every card taken shrinks the graveyard. Room in the
        // hand is checked before the card is taken, or it would leave the graveyard with nowhere
        // to go.
        const int buried = board.player(side).graveyardcards_size();
        if (buried == 0 || board.IsHandFull(side)) return;
        board.AddToHand(side, board.NewCard(side, board.TakeFromGraveyard(side, board.Roll(buried)), false));
    }
}

// The amount is the hero state itself, not a number of changes.
void Morph(Effects& effects, Performance& performance, const Step& step) {
    effects.board().SetHeroState(SideOf(performance, step), effects.AmountOf(step, performance));
}

void Learn(Effects& effects, Performance& performance, const Step& step) {
    effects.board().ReplaceSkill(SideOf(performance, step), step.what[0], step.what[1]);
}

void Refresh(Effects& effects, Performance& performance, const Step& step) {
    effects.CoolSkills(SideOf(performance, step), effects.AmountOf(step, performance));
}

// The occasion is shared with whoever raised the trigger, so the caller sees the new amount
// afterwards.
void Boost(Effects& effects, Performance& performance, const Step& step) {
    performance.occasion.amount += effects.AmountOf(step, performance);
}

void Scale(Effects& effects, Performance& performance, const Step& step) {
    performance.occasion.factor *= std::max(1 + effects.Evaluate(step.amount, performance), 0.0);
}

// The source is a token, and pays a stack for each point.
void Absorb(Effects& effects, Performance& performance, const Step& step) {
    // Never more than the blow holds: with an amount of 5, a blow of 3 costs 3 stacks and falls to
    // 0, while a blow of 8 costs 5 and keeps 3.
    const int absorbed = std::min(effects.AmountOf(step, performance), performance.occasion.amount);
    performance.occasion.amount -= absorbed;
    effects.AddStacks(performance.source.side, performance.source.id, -absorbed);
}

}  // namespace

// The number beside an action is how many entries of step.what its function reads without checking
// for them. Actions without a number either ignore the list or cope with an empty one. An action
// that indexes the list needs its number here.
const ActionRules& FighterActions() {
    static const ActionRules rules = {
        {"damage", {Damage}},       {"wound", {Wound}},         {"heal", {Heal}},          {"mana", {GainMana}},
        {"maxMana", {GainMaxMana}}, {"maxHp", {GainMaxHealth}}, {"token", {AddStacks, 1}}, {"purge", {Purge, 1}},
        {"draw", {Draw}},           {"conjure", {Conjure, 1}},  {"plant", {Plant, 1}},     {"offer", {Offer}},
        {"exhume", {Exhume}},       {"morph", {Morph}},         {"learn", {Learn, 2}},     {"refresh", {Refresh}},
        {"boost", {Boost}},         {"scale", {Scale}},         {"absorb", {Absorb}},
    };
    return rules;
}

}  // namespace Server::Combat

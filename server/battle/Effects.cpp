/*
 * Runs the steps that the effect book holds for a source and a trigger, and carries out their
 * consequences for the fighters. Raise gathers everything on one side that may react and passes
 * each source to Perform, which runs its steps once per repetition. Actions may call back into
 * this class and set off further triggers, so _depth limits the nesting. The occasion travels by
 * reference, which lets one source's steps change what the next one sees.
 */
#include "server/battle/Effects.h"

#include <algorithm>
#include <cmath>

#include "game/rules/CardIds.h"
#include "game/rules/CardRules.h"
#include "server/battle/Quantities.h"

namespace Server::Combat {
namespace {

// Effects that set each other off, and steps that repeat, stop here whatever the table says.
constexpr int kMaxDepth = 8;
// Caps one step's repetitions, not the number of steps.
constexpr int kMaxTimes = 20;

// Clamps before rounding, so a huge result cannot overflow the int. Halves round away from zero:
// 2.5 gives 3 and -2.5 gives -3.
int Bounded(double value) { return static_cast<int>(std::lround(std::clamp<double>(value, -kMaxHealth, kMaxHealth))); }

// Changing a blow happens too often to be worth a rune's splash.
bool IsQuiet(Trigger trigger) {
    return trigger == Trigger::Dealing || trigger == Trigger::Taking || trigger == Trigger::Guard;
}

}  // namespace

// Captures the card as it is now; later changes to it do not reach this source. A multiple of 2
// makes 3 runs.
Source Source::OfCard(int side, const Card& card) {
    return {.side = side,
            .id = card.cardid(),
            .guid = card.guid(),
            .element = CardRules::GetHandCardProp(card),
            .repeats = 1 + card.multiple()};
}

// Tells only that steps exist; their conditions are tested when they run.
bool Effects::Reacts(const Source& source, Trigger trigger) const {
    return !_book->StepsOf(source.kind, source.id, trigger).empty();
}

void Effects::Perform(const Source& source, Trigger trigger, Occasion& occasion) {
    const auto steps = _book->StepsOf(source.kind, source.id, trigger);
    if (steps.empty() || _depth >= kMaxDepth) return;
    ++_depth;
    for (int round = 0; round < source.repeats; ++round) {
        // Each round starts a new performance, so cards made in one round are not Target::Made in
        // the next, while the occasion carries over.
        Performance performance{source, trigger, occasion};
        RunSteps(performance, steps);
    }
    --_depth;
}

void Effects::RunSteps(Performance& performance, std::span<const Step> steps) {
    const Source& source = performance.source;
    bool owesSplash = source.kind == SourceKind::Rune && !IsQuiet(performance.trigger);
    for (const Step& step : steps) {
        // Tested just before each step, so earlier steps can enable or block later ones.
        if (_board.IsOver() || !step.condition.Holds(ReaderFor(performance))) continue;
        // The splash appears at most once per run, and not at all if no step's condition holds.
        if (std::exchange(owesSplash, false)) _board.ShowRune(source.side, source.id);
        // Evaluated once, before the first repetition. A result of 0 or less skips the step.
        const int times = step.times.empty() ? 1 : std::min(Bounded(Evaluate(step.times, performance)), kMaxTimes);
        for (int time = 0; time < times && !_board.IsOver(); ++time) step.action(*this, performance, step);
    }
}

// The sources are listed up front, as effects may change the zones being read. What arrives during
// the loop does not react, and what has gone is skipped.
void Effects::Raise(int side, Trigger trigger, Occasion& occasion) {
    for (const Source& source : SourcesOf(side))
        if (Reacts(source, trigger) && IsStillThere(source)) Perform(source, trigger, occasion);
}

std::vector<Source> Effects::SourcesOf(int side) const {
    const battle::BattlePlayer& player = _board.player(side);
    std::vector<Source> sources;
    for (const auto& token : player.tokens()) sources.push_back({side, SourceKind::Token, token.tokenid()});
    for (const Card& equip : player.equips()) sources.push_back(Source::OfCard(side, equip));
    for (const auto& rune : player.runes()) sources.push_back({side, SourceKind::Rune, rune.runeid(), rune.level()});
    for (const Card& card : player.handcards())
        if (CardRules::TypeOf(card.cardid()) != CardKind::Equipment) sources.push_back(Source::OfCard(side, card));
    return sources;
}

// A card counts as present in any zone as long as it is on the same side, so one stolen in the
// meantime no longer acts for its former holder. Skills and runes are taken as present.
bool Effects::IsStillThere(const Source& source) const {
    if (source.kind == SourceKind::Token) return CardRules::HasToken(_board.player(source.side), source.id);
    if (source.kind != SourceKind::Card) return true;
    const auto placed = _board.Find(source.guid);
    return placed && placed->side == source.side;
}

// The reader refers to the performance without copying it, so it must not outlive it.
QuantityReader Effects::ReaderFor(const Performance& performance) {
    return [this, &performance](Quantity quantity, int index) {
        return ReadQuantity(_board, performance, quantity, index);
    };
}

double Effects::Evaluate(const Formula& formula, const Performance& performance) {
    return formula.Evaluate(ReaderFor(performance));
}

int Effects::AmountOf(const Step& step, const Performance& performance) {
    return Bounded(Evaluate(step.amount, performance));
}

void Effects::Resolve(int side, const Card& card) {
    const Source source = Source::OfCard(side, card);
    stored::BattleRecord& record = _board.record();
    if (side == kLocalSide) record.mutable_tally()->add_cardsplayed(card.cardid());
    Raise(side, Trigger::CardPlayed, {.cardId = card.cardid(), .element = source.element});
    Perform(source, Trigger::Play);
    // Raised last, so the card's own effects count only the cards resolved before it: the first
    // card of a turn sees 0.
    record.set_playedthisturn(record.playedthisturn() + 1);
}

// Dealing and Taking steps adjust the blow before it is multiplied and rounded; with no dmgadd, 5
// at a factor of 1.5 makes 8. Damage that is not a hit skips those two as well as Hit and Hurt,
// but still meets Guard. The result is the blow's amount, which may exceed the health actually
// lost.
int Effects::Damage(int side, Occasion blow, bool isHit) {
    const int attacker = FoeOf(side);
    if (isHit) {
        Raise(attacker, Trigger::Dealing, blow);
        Raise(side, Trigger::Taking, blow);
    }
    blow.amount = std::max(Bounded(blow.amount * blow.factor * (1 + _board.player(attacker).dmgadd())), 0);
    if (blow.amount == 0) return 0;

    // Shows the blow as it was before the Guard steps reduce it.
    _board.ShowHit(side, blow.amount, blow.element);
    Raise(side, Trigger::Guard, blow);
    LoseHealth(side, blow.amount);
    if (isHit) {
        Raise(attacker, Trigger::Hit, blow);
        Raise(side, Trigger::Hurt, blow);
    }
    return blow.amount;
}

// Bypasses multipliers, Guard and the hit triggers; of the blow's triggers only Dying can still
// follow.
void Effects::Wound(int side, int amount, int element) {
    if (amount <= 0) return;
    _board.ShowHit(side, amount, element);
    LoseHealth(side, amount);
}

void Effects::LoseHealth(int side, int amount) {
    const int spared = side == kLocalSide && _board.record().cannotlose() ? 1 : 0;
    // Only health actually lost is tallied. If the local side cannot lose, 1 point is kept: with 5
    // health, a blow of 9 takes 4.
    const int lost = std::min(amount, _board.player(side).hp() - spared);
    stored::BattleTally& tally = *_board.record().mutable_tally();
    if (side == kLocalSide)
        tally.set_damagetaken(Bounded(tally.damagetaken() + lost));
    else
        tally.set_damagedealt(Bounded(tally.damagedealt() + lost));

    _board.SetHp(side, _board.player(side).hp() - lost);
    if (_board.player(side).hp() == 0) Raise(side, Trigger::Dying);
    // Asked a second time because the Dying steps may have restored health, which averts the
    // defeat.
    if (_board.player(side).hp() == 0) Defeat(side);
}

void Effects::Heal(int side, int amount) {
    if (amount <= 0) return;
    _board.SetHp(side, _board.player(side).hp() + amount);
    // Reports the amount asked for, not the difference in health.
    Raise(side, Trigger::Healed, {.amount = amount});
}

// Negative stacks take away: 2 held and -3 added give -1, which removes the token. Gained runs
// only when the token was not held before, not when its count grows.
void Effects::AddStacks(int side, int tokenId, int stacks) {
    const bool wasHeld = CardRules::HasToken(_board.player(side), tokenId);
    const int count = CardRules::GetTokenCount(_board.player(side), tokenId) + stacks;
    if (count <= 0) return RemoveToken(side, tokenId);
    if (stacks == 0) return;
    _board.SetToken(side, tokenId, count);
    if (!wasHeld) Perform({side, SourceKind::Token, tokenId}, Trigger::Gained);
}

void Effects::RemoveToken(int side, int tokenId) {
    if (!CardRules::HasToken(_board.player(side), tokenId)) return;
    _board.RemoveToken(side, tokenId);
    // Performed directly, since Raise would no longer find the token on its holder.
    Perform({side, SourceKind::Token, tokenId}, Trigger::Lost);
}

// The card's type picks its zone. Returns 0 when the type is 0 or the zone refuses the card.
int Effects::Conjure(int side, int cardId) {
    const Card card = _board.NewCard(side, cardId, true);
    const int type = CardRules::TypeOf(cardId);
    const bool added = type == CardKind::Equipment ? _board.AddToEquips(side, card)
                       : type == CardKind::Item    ? _board.AddToItems(side, card)
                                                   : type != 0 && _board.AddToHand(side, card);
    return added ? card.guid() : 0;
}

void Effects::CoolSkills(int side, int turns) {
    // Copied, because SetSkill writes to the list that is being walked.
    const auto skills = _board.player(side).skills();
    for (battle::BattleSkill skill : skills) {
        if (skill.cooldown() == 0) continue;
        skill.set_cooldown(std::max(skill.cooldown() - turns, 0));
        _board.SetSkill(side, skill);
    }
}

// The first defeat stands: once the battle is over, another call changes nothing. Open questions
// are cleared on both sides, and the win is recorded from the local side's view.
void Effects::Defeat(int side) {
    if (_board.IsOver()) return;
    _board.SetHp(side, 0);
    for (int asked : {kLocalSide, kOpponentSide}) {
        _board.AskForCard(asked, 0);
        _board.AskForSkill(asked, 0);
        _board.Offer(asked, {});
    }
    battle::BattleResult& result = *_board.record().mutable_result();
    result.set_type(_board.info().type());
    result.set_iswin(side != kLocalSide);
}

}  // namespace Server::Combat

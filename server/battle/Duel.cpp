/*
 * Drives a battle move by move. Make accepts only what LegalMoves lists, passes the move to its
 * handler, and the handler updates the board, takes the mana and lets Effects run the
 * consequences. A card or skill may leave a question open on the board; until Choose or Pick
 * answers it, no other move is legal. EndTurn hands over to BeginTurn for the other side, so turns
 * alternate until the battle is over.
 */
#include "server/battle/Duel.h"

#include <algorithm>

#include "game/rules/CardIds.h"
#include "game/rules/ChooseCardRule.h"
#include "game/rules/SkillRules.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/SkillConfig.h"

namespace Server::Combat {

using CardRules::Side;
using SkillRules::Obstacle;
using SkillRules::UsableRuneAmong;
using Kind = Move::Kind;

namespace {

// From this turn on, counting both sides', Exhaustion builds up so that every battle ends.
constexpr int kFirstExhaustingTurn = 31;

// A limit of 0 means unlimited uses. With a limit of 2, the skill is spent once inttimes reaches
// 2.
bool IsSpent(const battle::BattleSkill& skill) {
    const int uses = SkillConfig::GetItem(skill.skillid())->time;
    return uses > 0 && skill.inttimes() >= uses;
}

// Without a rule there is nothing to choose, so the list is empty.
std::vector<Move> ChoicesUnder(const std::optional<ChooseCardRule>& rule, const Side& side) {
    std::vector<Move> choices;
    for (const Card& card : side.self.handcards())
        if (rule && rule->Matches(side, card)) choices.push_back({Kind::Choose, card.guid()});
    return choices;
}

}  // namespace

// Both sides' opening effects run before the first turn starts. They may already end the battle,
// in which case no turn begins.
void Duel::Begin() {
    const int first = SideInTurn();
    for (int side : {first, FoeOf(first)}) {
        _effects.Raise(side, Trigger::Gained);
        _effects.Raise(side, Trigger::BattleStart);
    }
    if (!IsOver()) BeginTurn(first);
}

bool Duel::IsAsked() const {
    const battle::BattlePlayer& self = _board.player(SideInTurn());
    return self.choosecardguid() != 0 || self.chooseskillid() != 0 || !self.selectcards().empty();
}

// While no question is open the list ends with EndTurn, so the side in turn can always move on.
std::vector<Move> Duel::LegalMoves() const {
    if (IsOver()) return {};
    if (IsAsked()) return Answers();

    const Side side = Side::Of(_board.info(), SideInTurn());
    std::vector<Move> moves;
    for (const Cards* cards : {&side.self.handcards(), &side.self.items()}) {
        for (const Card& card : *cards) {
            const bool isEquipment = CardRules::TypeOf(card.cardid()) == CardKind::Equipment;
            // Make compares the kind too, so equipment is accepted only as Equip and other cards
            // only as PlayCard.
            if (IsUsable(side, card)) moves.push_back({isEquipment ? Kind::Equip : Kind::PlayCard, card.guid()});
        }
    }
    for (const battle::BattleSkill& skill : side.self.skills())
        if (IsReady(skill)) moves.push_back({Kind::UseSkill, skill.skillid()});
    if (const auto* rune = UsableRuneAmong(side.self.runes()); rune && rune->cooldown() == 0)
        moves.push_back({Kind::UseRune, rune->runeid()});
    moves.push_back({Kind::EndTurn});
    return moves;
}

// An offer covers the hand on screen, so it is answered before a choice.
std::vector<Move> Duel::Answers() const {
    const Side side = Side::Of(_board.info(), SideInTurn());
    std::vector<Move> picks;
    for (int cardId : side.self.selectcards()) picks.push_back({Kind::Pick, cardId});
    if (!picks.empty()) return picks;
    if (side.self.chooseskillid() != 0) return ChoicesUnder(ChooseCardRule::ForSkill(side.self.chooseskillid()), side);
    // Relies on the asking card still being somewhere on the board.
    return ChoicesUnder(ChooseCardRule::ForCard(_board.Find(side.self.choosecardguid()).value().card.cardid()), side);
}

bool Duel::IsReady(const battle::BattleSkill& skill) const {
    const Side side = Side::Of(_board.info(), SideInTurn());
    return !IsSpent(skill) && skill.cooldown() == 0 && SkillRules::ObstacleTo(side, skill.skillid()) == Obstacle::None;
}

// Card costs stop at 0, so a large discount does not pay mana back. Moves other than cards and
// skills report 0.
int Duel::CostOf(const Move& move) const {
    if (move.kind == Kind::UseSkill) return SkillConfig::GetItem(move.id)->cost;
    if (move.kind != Kind::PlayCard && move.kind != Kind::Equip) return 0;
    return std::max(Cost(Side::Of(_board.info(), SideInTurn()), _board.Find(move.id).value().card), 0);
}

bool Duel::Make(const Move& move) {
    // This check is what lets the handlers below dereference their card, skill or rune without
    // testing for it.
    if (std::ranges::count(LegalMoves(), move) == 0) return false;
    switch (move.kind) {
        case Kind::PlayCard:
        case Kind::Equip: PlayCard(move.id); break;
        case Kind::UseSkill: UseSkill(move.id); break;
        case Kind::UseRune: UseRune(); break;
        case Kind::Choose: Choose(move.id); break;
        case Kind::Pick: Pick(move.id); break;
        case Kind::EndTurn: EndTurn(); break;
    }
    return true;
}

void Duel::PrepareSnapshot() {
    _board.AskForSkill(kLocalSide, 0);
    // Copied, because RemoveSkill changes the list that is being walked.
    const auto skills = _board.player(kLocalSide).skills();
    for (const battle::BattleSkill& skill : skills)
        if (IsSpent(skill)) _board.RemoveSkill(kLocalSide, skill.skillid());
}

// Runs the token's Worth steps on a fresh occasion and reads the amount that they leave there.
int Duel::WorthOfToken(int side, int tokenId) {
    Occasion estimate;
    _effects.Perform({side, SourceKind::Token, tokenId}, Trigger::Worth, estimate);
    return estimate.amount;
}

void Duel::PlayCard(int guid) {
    const auto [card, zone, side] = _board.Find(guid).value();
    // Fixed before the card moves, while it is still in the zone it is played from. CostOf treats
    // both card kinds alike, so PlayCard serves for equipment too.
    const int cost = CostOf({Kind::PlayCard, guid});
    if (CardRules::TypeOf(card.cardid()) == CardKind::Equipment)
        _board.Wear(guid);
    else
        _board.Play(guid, cost);
    // Paid before the effects run, so they see the reduced mana, and mana they grant comes on top.
    Pay(cost);
    if (side == kLocalSide && zone == Zone::Items && !card.istemp())
        _board.record().mutable_tally()->add_itemsused(card.cardid());
    _effects.Resolve(side, card);

    // What could have been chosen when the card was dropped may have changed by now, its cost for instance.
    const auto rule = ChooseCardRule::ForCard(card.cardid());
    // Asks only if some card in hand fits the rule. Otherwise the side would owe an answer with no
    // legal move to give it.
    if (!IsOver() && !ChoicesUnder(rule, Side::Of(_board.info(), side)).empty()) _board.AskForCard(side, guid);
}

// A skill that needs a card only opens the question here. Its cooldown, use and mana are booked
// when Choose calls FireSkill.
void Duel::UseSkill(int skillId) {
    if (ChooseCardRule::ForSkill(skillId)) return _board.AskForSkill(SideInTurn(), skillId);
    FireSkill(skillId, 0);
}

// Cooldown, use count and mana are booked before the effects, so whatever these change applies to
// the new values.
void Duel::FireSkill(int skillId, int chosenGuid) {
    const int side = SideInTurn();
    const auto row = SkillConfig::GetItem(skillId);
    battle::BattleSkill skill =
        *std::ranges::find(_board.player(side).skills(), skillId, &battle::BattleSkill::skillid);
    skill.set_cooldown(row->cold);
    skill.set_inttimes(skill.inttimes() + 1);
    _board.SetSkill(side, skill);
    Pay(row->cost);
    stored::BattleTally& tally = *_board.record().mutable_tally();
    if (side == kLocalSide) tally.set_skillsused(tally.skillsused() + 1);

    const Source source{side, SourceKind::Skill, skillId};
    _effects.Perform(source, Trigger::Play);
    // Performed for every skill; one that asks for no card arrives with a chosenGuid of 0.
    _effects.Perform(source, Trigger::Chosen, {.chosenGuid = chosenGuid});
}

void Duel::UseRune() {
    const int side = SideInTurn();
    battle::BattleRune rune = *UsableRuneAmong(_board.player(side).runes());
    rune.set_cooldown(RuneConfig::GetItem(rune.runeid())->cold);
    _board.SetRune(side, rune);
    _effects.Perform({side, SourceKind::Rune, rune.runeid(), rune.level()}, Trigger::Play);
}

// The question is cleared before the effects run, so one that they open is not wiped out. The
// skill is looked at first, in the same order as in Answers.
void Duel::Choose(int guid) {
    const int side = SideInTurn();
    if (const int skillId = _board.player(side).chooseskillid()) {
        _board.AskForSkill(side, 0);
        return FireSkill(skillId, guid);
    }
    const Card asking = _board.Find(_board.player(side).choosecardguid()).value().card;
    _board.AskForCard(side, 0);
    _effects.Perform(Source::OfCard(side, asking), Trigger::Chosen, {.chosenGuid = guid});
}

// The id names a card, not a guid, because the offered card does not exist until Conjure makes it.
void Duel::Pick(int cardId) {
    _board.Offer(SideInTurn(), {});
    _effects.Conjure(SideInTurn(), cardId);
}

void Duel::EndTurn() {
    const int side = SideInTurn();
    _board.ClearPlayedCards(side);
    // The record still holds this turn's playedthisturn here; BeginTurn resets it.
    _effects.Raise(side, Trigger::TurnEnd);
    if (!IsOver()) BeginTurn(FoeOf(side));
}

void Duel::BeginTurn(int side) {
    stored::BattleRecord& record = _board.record();
    record.mutable_info()->set_turn(record.info().turn() + 1);
    record.set_playedthisturn(0);
    if (side == kLocalSide) record.mutable_tally()->set_turns(record.tally().turns() + 1);

    // Must precede everything that asks for the side in turn, such as Pay.
    _board.SwitchTurn(side);
    _board.SetMana(side, _board.player(side).mpmax());
    _effects.CoolSkills(side, 1);
    CoolRune(side);
    // Turns of both sides are counted, so turn 31 gives a stack to one side and turn 32 to the
    // other.
    if (record.info().turn() >= kFirstExhaustingTurn) _effects.AddStacks(side, TokenId::Exhaustion, 1);
    _effects.Raise(side, Trigger::TurnStart);
    // The number to draw is read again on each pass, after the turn-start effects, so a change to
    // it still counts.
    for (int drawn = 0; drawn < _board.player(side).deal() && !IsOver(); ++drawn) _board.Draw(side);
}

// Runs at the start of the holder's own turns. A rune used with a cooldown of 3 shows 2, then 1,
// and is ready again on the third.
void Duel::CoolRune(int side) {
    const battle::BattleRune* const held = UsableRuneAmong(_board.player(side).runes());
    if (!held || held->cooldown() == 0) return;
    battle::BattleRune rune = *held;
    rune.set_cooldown(rune.cooldown() - 1);
    _board.SetRune(side, rune);
}

void Duel::Pay(int mana) { _board.SetMana(SideInTurn(), _board.player(SideInTurn()).mp() - mana); }

}  // namespace Server::Combat

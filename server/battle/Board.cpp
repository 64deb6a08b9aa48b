// The fighters' half of the board; BoardCards.cpp moves the cards.
#include "server/battle/Board.h"

#include <algorithm>

#include "server/core/Random.h"

namespace Server::Combat {

using Type = BattleEventType;

int Board::Roll(int count) {
    // The state of the dice lives in the record, so the sequence goes on where the last roll left
    // it. Without writing it back, the next roll would start from the same state and repeat
    // itself.
    Random dice(_record.dice());
    const int rolled = dice.Below(count);
    _record.set_dice(dice.state());
    return rolled;
}

void Board::SwitchTurn(int side) {
    edit(side).set_isinturn(true);
    edit(FoeOf(side)).set_isinturn(false);
    Emit(Type::SwitchTurn, side);
}

void Board::ShowHit(int side, int damage, int element) { EmitValues(Type::Hurt, {side, damage, element}); }

void Board::SetHp(int side, int hp) {
    // Callers may pass a raw result: 5 health less a hit of 7 arrives as -2 and becomes 0. The
    // comparison comes after the clamp, so healing at full health sends no event.
    hp = std::clamp(hp, 0, player(side).hpmax());
    if (hp == player(side).hp()) return;
    edit(side).set_hp(hp);
    EmitValues(Type::UpdateHp, {side, hp});
}

void Board::SetHpMax(int side, int hpMax) {
    // The current health stays as it is. SetHp clamps to the maximum set here, so to raise both,
    // raise the maximum first. The event carries the clamped value, not the argument.
    edit(side).set_hpmax(std::clamp(hpMax, 1, kMaxHealth));
    EmitValues(Type::UpdateMaxHp, {side, player(side).hpmax()});
}

void Board::SetMana(int side, int mana) {
    // The limit is kMaxMana and not the fighter's own mpmax, so mana can exceed the maximum that
    // the fighter has.
    mana = std::clamp(mana, 0, kMaxMana);
    if (mana == player(side).mp()) return;
    edit(side).set_mp(mana);
    EmitValues(Type::UpdateMp, {side, mana});
}

void Board::SetManaMax(int side, int manaMax) {
    edit(side).set_mpmax(std::clamp(manaMax, 0, kMaxMana));
    EmitValues(Type::UpdateMaxMp, {side, player(side).mpmax()});
}

void Board::SetToken(int side, int tokenId, int count) {
    // The count replaces the old one, so a caller that adds stacks passes the sum. A count of 0
    // keeps the token on the fighter; RemoveToken takes it off.
    count = std::clamp(count, 0, kMaxStacks);
    auto& tokens = *edit(side).mutable_tokens();
    const auto held = std::ranges::find(tokens, tokenId, &battle::BattleToken::tokenid);
    // Decided before Add, which may move the list's storage and leave the iterator unusable.
    const bool isNew = held == tokens.end();
    battle::BattleToken& token = isNew ? *tokens.Add() : *held;
    token.set_tokenid(tokenId);
    token.set_intparam(count);
    EmitValues(isNew ? Type::AddToken : Type::UpdateToken, {side, tokenId, count});
}

void Board::RemoveToken(int side, int tokenId) {
    auto& tokens = *edit(side).mutable_tokens();
    const auto held = std::ranges::find(tokens, tokenId, &battle::BattleToken::tokenid);
    if (held == tokens.end()) return;
    tokens.erase(held);
    EmitValues(Type::RemoveToken, {side, tokenId});
}

void Board::SetHeroState(int side, int state) {
    edit(side).set_herostate(state);
    Emit(Type::ChangeState, side, {state});
}

void Board::SetSkill(int side, const battle::BattleSkill& skill) {
    for (battle::BattleSkill& held : *edit(side).mutable_skills())
        if (held.skillid() == skill.skillid()) held = skill;
    *Emit(Type::UpdateSkill, side).mutable_skill() = skill;
}

void Board::ReplaceSkill(int side, int oldSkillId, int newSkillId) {
    auto& skills = *edit(side).mutable_skills();
    const auto held = std::ranges::find(skills, oldSkillId, &battle::BattleSkill::skillid);
    if (held == skills.end()) return;
    // The new skill takes over the slot but none of the old one's other fields, which fall back to
    // their defaults. The event then carries the whole list, in which the order of the slots is
    // unchanged.
    held->Clear();
    held->set_skillid(newSkillId);
    *Emit(Type::ChangeSkill, side).mutable_skills() = skills;
}

void Board::RemoveSkill(int side, int skillId) {
    auto& skills = *edit(side).mutable_skills();
    skills.erase(std::ranges::find(skills, skillId, &battle::BattleSkill::skillid));
    *Emit(Type::ChangeSkill, side).mutable_skills() = skills;
}

void Board::SetRune(int side, const battle::BattleRune& rune) {
    for (battle::BattleRune& held : *edit(side).mutable_runes())
        if (held.runeid() == rune.runeid()) held = rune;
    *Emit(Type::UpdateRune, side).mutable_rune() = rune;
}

void Board::ShowRune(int side, int runeId) { Emit(Type::TriggerRune, side, {runeId}); }

void Board::AskForCard(int side, int askingGuid) {
    // Asking the same question again, or withdrawing one that is not open, sends nothing.
    if (askingGuid == player(side).choosecardguid()) return;
    edit(side).set_choosecardguid(askingGuid);
    // The opponent's question is kept in the record all the same, where its choice can be looked
    // up.
    if (side == kLocalSide) Emit(Type::ChooseCard, side, {askingGuid});
}

void Board::AskForSkill(int side, int skillId) {
    if (skillId == player(side).chooseskillid()) return;
    edit(side).set_chooseskillid(skillId);
    if (side == kLocalSide) Emit(Type::ChooseSkillCard, side, {skillId});
}

void Board::Offer(int side, const std::vector<int>& cardIds) {
    // Only the withdrawal of an offer that does not exist is silent. A list with cards replaces
    // the standing offer and is announced even if it is the same.
    if (cardIds.empty() && player(side).selectcards().empty()) return;
    edit(side).mutable_selectcards()->Assign(cardIds.begin(), cardIds.end());
    if (side == kLocalSide) *Emit(Type::SelectCards, side).mutable_intarrayparam() = player(side).selectcards();
}

battle::BattleEvent& Board::Emit(Type type, int intParam, std::initializer_list<int> values) {
    // Callers fill in further fields through the returned reference, so it has to point somewhere
    // even when events are dropped; nobody reads what lands in _dropped.
    if (!_events) return _dropped;
    // The reference holds only until the next Emit, since a growing vector may move its events.
    battle::BattleEvent& event = _events->emplace_back();
    event.set_type(static_cast<int>(type));
    event.set_intparam(intParam);
    event.mutable_intarrayparam()->Assign(values.begin(), values.end());
    return event;
}

void Board::EmitCard(Type type, int side, const Card& card) { *Emit(type, side).mutable_handcard() = card; }

}  // namespace Server::Combat

/*
 * Looks up what a formula's quantity is worth at the moment an effect runs. Everything is seen
 * from the source's side, whoever is to move. Numbers come from the source's table row, the two
 * players, the occasion or the performance, and none is cached, so a later step sees what earlier
 * steps changed.
 */
#include "server/battle/Quantities.h"

#include <algorithm>

#include "game/rules/CardIds.h"
#include "game/rules/CardRules.h"
#include "game/tables/BattleUtil.h"
#include "game/tables/CardConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/SkillConfig.h"
#include "game/tables/TokenConfig.h"

namespace Server::Combat {
namespace {

// Chance is a fraction in steps of 0.0001: a roll of 2500 reads as 0.25.
constexpr int kChanceSteps = 10'000;

// An index outside the list reads as 0, so a missing number weakens an effect instead of reading
// past the end.
template <class Number>
double At(const std::vector<Number>& values, int index) {
    return index >= 0 && index < std::ssize(values) ? values[index] : 0;
}

double RuneValue(const RuneConfigItem& rune, int level, int index) {
    const std::vector<float>& byLevel = index == 0 ? rune.value0 : index == 1 ? rune.value1 : rune.value2;
    // Levels count from 1 and the list from 0. A level past the end uses the last entry: level 5
    // with 3 entries reads index 2. An empty list gives index -1, which At reads as 0.
    return At(byLevel, std::min(level, static_cast<int>(byLevel.size())) - 1);
}

// The numbers of the source's own text, so that the text and the effect cannot drift apart.
double ValueOf(const Source& source, int index) {
    switch (source.kind) {
        case SourceKind::Card: return At(CardConfig::GetItem(source.id)->var, index);
        case SourceKind::Token: return At(TokenConfig::GetItem(source.id)->Var, index);
        case SourceKind::Skill: return At(SkillConfig::GetItem(source.id)->var, index);
        case SourceKind::Rune: break;
    }
    return RuneValue(*RuneConfig::GetItem(source.id), source.level, index);
}

double CountCurses(const battle::BattlePlayer& player) {
    const auto isCurse = [](const Card& card) { return CardRules::TypeOf(card.cardid()) == CardKind::Curse; };
    return static_cast<double>(std::ranges::count_if(player.handcards(), isCurse));
}

// Counts the kinds of melody token held, not their stacks.
double CountMelodies(const battle::BattlePlayer& player) {
    return static_cast<double>(
        std::ranges::count_if(player.tokens(), BattleUtil::IsMelodyToken, &battle::BattleToken::tokenid));
}

// A card that the table does not have reads as 0, so a formula can ask for type or race even when
// the occasion has no card.
int ColumnOf(int cardId, int CardConfigItem::*column) {
    const auto row = CardConfig::Find(cardId);
    return row ? *row.*column : 0;
}

}  // namespace

double ReadQuantity(Board& board, const Performance& performance, Quantity quantity, int index) {
    const battle::BattlePlayer& self = board.player(performance.source.side);
    const battle::BattlePlayer& foe = board.player(FoeOf(performance.source.side));
    const Occasion& occasion = performance.occasion;
    switch (quantity) {
        case Quantity::Value: return ValueOf(performance.source, index);
        case Quantity::Token: return CardRules::GetTokenCount(self, index);
        case Quantity::FoeToken: return CardRules::GetTokenCount(foe, index);
        // The source's id is taken as a token id, so this has a meaning only for effects of
        // tokens.
        case Quantity::Stacks: return CardRules::GetTokenCount(self, performance.source.id);
        case Quantity::Hp: return self.hp();
        case Quantity::HpMax: return self.hpmax();
        case Quantity::FoeHp: return foe.hp();
        case Quantity::FoeHpMax: return foe.hpmax();
        case Quantity::Mana: return self.mp();
        case Quantity::Hand: return self.handcards_size();
        case Quantity::Curses: return CountCurses(self);
        case Quantity::FoeCurses: return CountCurses(foe);
        case Quantity::Equips: return self.equips_size();
        case Quantity::Melodies: return CountMelodies(self);
        case Quantity::Played: return board.record().playedthisturn();
        case Quantity::Dealt: return performance.dealt;
        case Quantity::Amount: return occasion.amount;
        case Quantity::Element: return occasion.element;
        case Quantity::Type: return ColumnOf(occasion.cardId, &CardConfigItem::type);
        case Quantity::Race: return ColumnOf(occasion.cardId, &CardConfigItem::race);
        // Rolls anew at every reading, so two mentions of "chance" in one formula are independent
        // of each other.
        case Quantity::Chance: return static_cast<double>(board.Roll(kChanceSteps)) / kChanceSteps;
        case Quantity::Number: break;
    }
    // Formula::Evaluate uses plain numbers itself and does not ask for them here.
    return index;
}

}  // namespace Server::Combat

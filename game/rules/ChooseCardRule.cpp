/*
 * Turns a played card or a skill into the rule for picking a hand card, then applies it to the
 * hand. ForCard and ForSkill select a factory by id, and the factory packs a test, sometimes with
 * a marked type, into the rule. MarkOf weighs both against one card, and HasCandidate asks through
 * Matches whether a pick exists. A rule holds no battle, so each question must bring its Side.
 */
#include "game/rules/ChooseCardRule.h"

#include <algorithm>

#include "game/rules/CardIds.h"
#include "game/tables/CardConfig.h"
#include "game/tables/Value.h"

using battle::BattleHandCard;
using CardRules::Side;
using CardRules::TypeOf;

std::optional<ChooseCardRule> ChooseCardRule::ForCard(int cardId) {
    switch (cardId) {
        case CardId::EchoCast:
        case CardId::Duplicate:
        case CardId::Triplicate:
        case CardId::QuickHands:
        case CardId::Whetstone:
        case CardId::MasterHone:
        case CardId::Enkindle:
        case CardId::Corrupt:
        case CardId::SplitShot: return ChooseByType(CardKind::Action);
        case CardId::HexBolt: return ChooseByType(CardKind::Curse);
        // Excludes by card id, so other copies of the played card cannot be picked either.
        case CardId::DarkBargain: return ChooseExceptId(cardId);
        case CardId::Regroup:
        case CardId::Rethink:
        case CardId::Sacrifice:
        case CardId::Barter:
        case CardId::Haggle:
        case CardId::Improvise: return ChooseAll();
        // The cost to match is the card's own first value, cut to an integer: 2.0 asks for cards
        // that cost 2.
        case CardId::Flourish: return ChooseMp(static_cast<int>(CardRules::FirstValue(cardId)));
        case CardId::Overdraw: return ChooseContainsId(Value::List(Value::ChoicesOfCard100238), CardKind::Action);
        case CardId::Catalyst: return ChooseContainsId(Value::List(Value::ChoicesOfCard100509), CardKind::Action);
        case CardId::SicEm:
        case CardId::PackCall:
        case CardId::AlphaCall:
        case CardId::WildGrowth:
        case CardId::Stormbeast: return ChooseByRace(Race::Beast);
        case CardId::Keepsake: return ChooseTempByType(CardKind::Action);
        default: return std::nullopt;
    }
}

std::optional<ChooseCardRule> ChooseCardRule::ForSkill(int skillId) {
    if (skillId == SkillId::Transmute) return ChooseAll();
    return std::nullopt;
}

ChooseCardRule ChooseCardRule::ChooseAll() { return ChooseCardRule(); }

ChooseCardRule ChooseCardRule::ChooseByType(GameConst::CardType type) {
    return ChooseCardRule([type](const Side&, const BattleHandCard& card) { return TypeOf(card.cardid()) == type; });
}

ChooseCardRule ChooseCardRule::ChooseTempByType(GameConst::CardType type) {
    return ChooseCardRule(
        [type](const Side&, const BattleHandCard& card) { return card.istemp() && TypeOf(card.cardid()) == type; });
}

ChooseCardRule ChooseCardRule::ChooseByRace(GameConst::CardRace race) {
    return ChooseCardRule([race](const Side&, const BattleHandCard& card) {
        // A card without a table row matches no race.
        const auto row = CardConfig::GetItem(card.cardid());
        return row && row->race == race;
    });
}

ChooseCardRule ChooseCardRule::ChooseExceptId(int exceptId) {
    return ChooseCardRule([exceptId](const Side&, const BattleHandCard& card) { return card.cardid() != exceptId; });
}

ChooseCardRule ChooseCardRule::ChooseMp(int mp) {
    return ChooseCardRule([mp](const Side& side, const BattleHandCard& card) { return Cost(side, card) == mp; });
}

ChooseCardRule ChooseCardRule::ChooseContainsId(std::vector<int> ids, GameConst::CardType type) {
    const auto isListed = [ids = std::move(ids)](const Side&, const BattleHandCard& card) {
        return std::ranges::count(ids, card.cardid()) > 0;
    };
    return ChooseCardRule(isListed, type);
}

ChooseCardRule::Mark ChooseCardRule::MarkOf(const Side& side, const BattleHandCard& card) const {
    // The type is checked before the test: with Action marked, a Curse card is Untouched even if
    // listed, while an unlisted Action card is NotChoosable.
    if (_markedType != 0 && TypeOf(card.cardid()) != _markedType) return Mark::Untouched;
    return !_test || _test(side, card) ? Mark::Choosable : Mark::NotChoosable;
}

bool ChooseCardRule::HasCandidate(const Side& side, int tryUseCardGuid) const {
    // Every card qualifies here, so the count is enough, provided the played card is still in the
    // hand: 1 card gives false, 2 give true.
    if (!_test) return side.self.handcards_size() > 1;
    return std::ranges::any_of(side.self.handcards(), [&](const BattleHandCard& card) {
        // Guids tell copies apart, so a second copy of the played card can still be a candidate.
        return card.guid() != tryUseCardGuid && Matches(side, card);
    });
}

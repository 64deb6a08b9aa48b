// Which hand cards may be picked when a played card or a skill asks for one.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/rules/CardRules.h"
#include "game/tables/GameConst.h"

class ChooseCardRule {
public:
    // What a pending choice does to a hand card's view.
    enum class Mark { Choosable, NotChoosable, Untouched };

    // Empty for a card or a skill that marks nothing.
    static std::optional<ChooseCardRule> ForCard(int cardId);
    static std::optional<ChooseCardRule> ForSkill(int skillId);

    static ChooseCardRule ChooseAll();
    static ChooseCardRule ChooseByType(GameConst::CardType type);
    static ChooseCardRule ChooseTempByType(GameConst::CardType type);
    static ChooseCardRule ChooseByRace(GameConst::CardRace race);
    static ChooseCardRule ChooseExceptId(int exceptId);
    static ChooseCardRule ChooseMp(int mp);
    // Leaves the cards of other types untouched.
    static ChooseCardRule ChooseContainsId(std::vector<int> ids, GameConst::CardType type);

    Mark MarkOf(const CardRules::Side& side, const battle::BattleHandCard& card) const;
    bool Matches(const CardRules::Side& side, const battle::BattleHandCard& card) const {
        return MarkOf(side, card) == Mark::Choosable;
    }
    // Whether the hand would have a card to pick if the card `tryUseCardGuid` were played.
    bool HasCandidate(const CardRules::Side& side, int tryUseCardGuid) const;

private:
    using Test = std::function<bool(const CardRules::Side&, const battle::BattleHandCard&)>;
    explicit ChooseCardRule(Test test = {}, int markedType = 0) : _test(std::move(test)), _markedType(markedType) {}

    Test _test;       // empty: every card
    int _markedType;  // 0: every type
};

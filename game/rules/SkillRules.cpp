/*
 * Decides what keeps a skill from being used and finds the rune that gets a button. ObstacleTo
 * reports the first obstacle in the order turn, mana, choice.
 */
#include "game/rules/SkillRules.h"

#include <algorithm>

#include "game/rules/ChooseCardRule.h"
#include "game/rules/RuneRules.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/SkillConfig.h"

namespace SkillRules {

Obstacle ObstacleTo(const CardRules::Side& side, int skillId) {
    if (!side.self.isinturn()) return Obstacle::NotInTurn;
    // A skill without a table row skips the mana check.
    if (const auto row = SkillConfig::GetItem(skillId); row && row->cost > side.self.mp()) return Obstacle::NoMana;
    const auto choice = ChooseCardRule::ForSkill(skillId);
    // Dereferences `choice`, so it may run only after the test for a choice below.
    const auto matches = [&](const battle::BattleHandCard& card) { return choice->Matches(side, card); };
    // An empty hand gives NothingToChoose, but only for a skill that asks for a card.
    return choice && std::ranges::none_of(side.self.handcards(), matches) ? Obstacle::NothingToChoose : Obstacle::None;
}

// The result points into `runes` and must not outlive it; the first match in the field's order
// wins.
const battle::BattleRune* UsableRuneAmong(const google::protobuf::RepeatedPtrField<battle::BattleRune>& runes) {
    for (const battle::BattleRune& rune : runes)
        if (const auto row = RuneConfig::GetItem(rune.runeid()); row && row->color == RuneRules::kSkillColor)
            return &rune;
    return nullptr;
}

}  // namespace SkillRules

// When a skill or a rune that is not cooling down may be used; the screen's buttons and the local server share it.
#pragma once

#include "game/rules/CardRules.h"

namespace SkillRules {

enum class Obstacle { None, NotInTurn, NoMana, NothingToChoose, ChoicePending };

// Whether a choice is pending is for the caller to know.
Obstacle ObstacleTo(const CardRules::Side& side, int skillId);

// The one rune that has a button; null when there is none.
const battle::BattleRune* UsableRuneAmong(const google::protobuf::RepeatedPtrField<battle::BattleRune>& runes);

}  // namespace SkillRules

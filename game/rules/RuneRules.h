// Who may wear a rune, and what merging stones yields; the screens preview by the rules that the server applies.
#pragma once

namespace player {
class RuneStoneInfo;
}
struct RuneConfigItem;

namespace RuneRules {

constexpr int kSlotCount = 3;
// The colour, and so the slot, of the runes that are skills: a battle has a button for one of them.
constexpr int kSkillColor = 2;
constexpr int kMaxMaterials = 4;

bool SuitsHero(const RuneConfigItem& rune, int heroId);

// 0 for a rune without its rows.
int MaxLevel(int runeId);
bool IsAtTopLevel(const player::RuneStoneInfo& stone);

// The experience that `material` gives to `target`: all of it for the same rune, 70 % for another.
int MergeGain(const player::RuneStoneInfo& target, const player::RuneStoneInfo& material);
// Raises the level as far as the experience reaches; what is left at the top level is lost.
void AddExp(player::RuneStoneInfo& stone, int exp);

}  // namespace RuneRules

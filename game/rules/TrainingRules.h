// How far a hero's training goes and what each of its levels adds; the hero screens show by the rules that the local
// server trains and fights by.
#pragma once

struct HeroIncConfigItem;

namespace TrainingRules {

// The bonus in that column of the level's row, as a fraction; 0 for a level without a row.
float Bonus(int level, float HeroIncConfigItem::*column);
// The last row's level, which training does not go past: every level a hero can reach has its row.
bool IsTopLevel(int level);

}  // namespace TrainingRules

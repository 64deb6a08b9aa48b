/*
 * Reads hero training from HeroIncConfig, where a level is the row's id.
 */
#include "game/rules/TrainingRules.h"

#include "game/tables/HeroIncConfig.h"

namespace TrainingRules {

float Bonus(int level, float HeroIncConfigItem::*column) {
    const auto row = HeroIncConfig::GetItem(level);
    // The caller picks the bonus by passing a pointer to the member.
    return row ? (*row).*column : 0;
}

bool IsTopLevel(int level) {
    const auto rows = HeroIncConfig::list();
    // Relies on the last row having the highest id; an empty table allows no training.
    return rows.empty() || level >= rows[rows.size() - 1]->id;
}

}  // namespace TrainingRules

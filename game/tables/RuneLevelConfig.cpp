/*
 * Picks a level's cost field by number from an array of member pointers; RuneUtil relies on the
 * empty result past the last column to end its sum.
 */
#include "game/tables/RuneLevelConfig.h"

std::optional<int> RuneLevelConfig::CostColumn(const Item& table, int level) {
    // Levels count from 1 here, so the order matters: level 3 is the third entry, and level 20 has
    // none.
    static constexpr int Item::*kColumns[] = {&Item::cost1,  &Item::cost2,  &Item::cost3,  &Item::cost4,  &Item::cost5,
                                              &Item::cost6,  &Item::cost7,  &Item::cost8,  &Item::cost9,  &Item::cost10,
                                              &Item::cost11, &Item::cost12, &Item::cost13, &Item::cost14, &Item::cost15,
                                              &Item::cost16, &Item::cost17, &Item::cost18, &Item::cost19};
    return NumberedColumn(table, kColumns, 1, level);
}

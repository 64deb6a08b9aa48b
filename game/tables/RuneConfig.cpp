/*
 * Reads a rune's flag for a hero through an array of member pointers, so a hero id picks the field
 * at run time.
 */
#include "game/tables/RuneConfig.h"

#include "game/tables/GameConst.h"

std::optional<int> RuneConfig::HeroColumn(const Item& rune, int heroId) {
    // The array must stay in id order without gaps, since only the first id, 101, is passed along:
    // 103 stands for the third entry.
    static constexpr int Item::*kColumns[] = {&Item::hero101, &Item::hero102, &Item::hero103, &Item::hero104,
                                              &Item::hero105, &Item::hero106, &Item::hero107, &Item::hero108,
                                              &Item::hero109, &Item::hero110, &Item::hero111, &Item::hero112,
                                              &Item::hero113, &Item::hero114, &Item::hero115};
    return NumberedColumn(rune, kColumns, GameConst::kFirstHeroId, heroId);
}

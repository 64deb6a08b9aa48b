/*
 * Finds a card's class column for a hero by the hero's number.
 */
#include "game/tables/CardConfig.h"

#include "game/tables/GameConst.h"

std::optional<int> CardConfig::ClassColumn(const Item& card, int heroId) {
    // The position in this array stands for the hero, counted from kFirstHeroId, so the columns
    // must stay in ascending order without a gap.
    static constexpr int Item::*kColumns[] = {&Item::class101, &Item::class102, &Item::class103, &Item::class104,
                                              &Item::class105, &Item::class106, &Item::class107, &Item::class108,
                                              &Item::class109, &Item::class110, &Item::class111, &Item::class112,
                                              &Item::class113, &Item::class114, &Item::class115};
    return NumberedColumn(card, kColumns, GameConst::kFirstHeroId, heroId);
}

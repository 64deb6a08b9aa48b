#include "game/ui/heroes/runes/RuneOrder.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/tables/RuneConfig.h"

void RuneOrder::Sort(RuneStones& stones) const {
    // Each stone's row is looked up once, not in every comparison. The position keeps equal stones as they were.
    // 64 bits, so that any level from the server can be turned round.
    enum { kPosition = 4 };
    std::vector<std::array<int64_t, kPosition + 1>> keys;
    keys.reserve(stones.size());
    for (const player::RuneStoneInfo& stone : stones) {
        const auto rune = RuneConfig::GetItem(stone.id());
        const int precious = rune ? rune->precious : 0;
        const int64_t first = byLevel ? stone.level() : precious;
        const int64_t second = byLevel ? precious : stone.level();
        keys.push_back({wornFirst && stone.equipcount() > 0 ? 0 : 1, descending ? -first : first,
                        tiesDescending ? -second : second, stone.id(), std::ssize(keys)});
    }
    std::ranges::sort(keys);

    RuneStones sorted;
    sorted.reserve(stones.size());
    for (const auto& key : keys) sorted.push_back(std::move(stones[key[kPosition]]));
    stones = std::move(sorted);
}

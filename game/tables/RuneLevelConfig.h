// The experience that rune stones need from level to level.
#pragma once

#include <optional>

#include "framework/config/ConfigTable.h"

struct RuneLevelConfigItem {
    int id = 0;
    std::string runeRarity;
    int composeExp = 0;  // held by a new stone
    int maxLevel = 0;
    // from that level to the next
    int cost1 = 0, cost2 = 0, cost3 = 0, cost4 = 0, cost5 = 0, cost6 = 0, cost7 = 0, cost8 = 0, cost9 = 0, cost10 = 0,
        cost11 = 0, cost12 = 0, cost13 = 0, cost14 = 0, cost15 = 0, cost16 = 0, cost17 = 0, cost18 = 0, cost19 = 0;

    CONFIG_COLUMNS(id, runeRarity, composeExp, maxLevel, cost1, cost2, cost3, cost4, cost5, cost6, cost7, cost8, cost9,
                   cost10, cost11, cost12, cost13, cost14, cost15, cost16, cost17, cost18, cost19)
};

struct RuneLevelConfig : ConfigTable<RuneLevelConfig, RuneLevelConfigItem> {
    static constexpr ConfigAttribute attribute{"RuneLevelConfig", "Config/RuneLevelConfig.csv"};

    // The column "cost<level>"; empty when there is no such column.
    static std::optional<int> CostColumn(const Item& table, int level);
};

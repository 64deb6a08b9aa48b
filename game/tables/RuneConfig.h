// The rune stones.
#pragma once

#include <optional>

#include "framework/config/ConfigTable.h"

struct RuneConfigItem {
    int id = 0;
    std::string name;
    int color = 0;              // the slot that takes it: 0 to 2
    std::string rarity;         // N or R or SR
    int precious = 0;           // sorting rank
    std::string desc;           // filled with value0 to value2
    std::vector<float> value0;  // by level
    std::vector<float> value1;
    std::vector<float> value2;
    int cold = 0;
    // 1: that hero may equip it
    int hero101 = 0, hero102 = 0, hero103 = 0, hero104 = 0, hero105 = 0, hero106 = 0, hero107 = 0, hero108 = 0,
        hero109 = 0, hero110 = 0, hero111 = 0, hero112 = 0, hero113 = 0, hero114 = 0, hero115 = 0;
    std::string picture;
    int exp = 0;  // RuneLevelConfig id
    std::string skillpicture;

    CONFIG_COLUMNS(id, name, color, rarity, precious, desc, value0, value1, value2, cold, hero101, hero102, hero103,
                   hero104, hero105, hero106, hero107, hero108, hero109, hero110, hero111, hero112, hero113, hero114,
                   hero115, picture, exp, skillpicture)
};

struct RuneConfig : ConfigTable<RuneConfig, RuneConfigItem> {
    static constexpr ConfigAttribute attribute{"RuneConfig", "Config/RuneConfig.csv"};

    // The column "hero<heroId>"; empty when there is no such column.
    static std::optional<int> HeroColumn(const Item& rune, int heroId);
};

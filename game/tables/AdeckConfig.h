// The cells from which a map is dealt.
#pragma once

#include "framework/config/ConfigTable.h"

struct AdeckConfigItem {
    int id = 0;
    std::string name;
    int cardId = 0;
    int monsterLevel = 0;
    int isBoss = 0;

    CONFIG_COLUMNS(id, name, cardId, monsterLevel, isBoss)
};

struct AdeckConfig : ConfigTable<AdeckConfig, AdeckConfigItem> {
    static constexpr ConfigAttribute attribute{"AdeckConfig", "Config/AdeckConfig.csv"};
};

// The starting decks of heroes and monsters.
#pragma once

#include "framework/config/ConfigTable.h"

struct DeckConfigItem {
    int id = 0;
    std::vector<int> cardId;
    std::vector<int> amount;  // copies of the card at the same position
    int haveOnstart = 0;
    int haveOnstartamount = 0;

    CONFIG_COLUMNS(id, cardId, amount, haveOnstart, haveOnstartamount)
};

struct DeckConfig : ConfigTable<DeckConfig, DeckConfigItem> {
    static constexpr ConfigAttribute attribute{"DeckConfig", "Config/DeckConfig.csv"};
};

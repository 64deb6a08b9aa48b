// The battle cards, in the order of the collection book.
#pragma once

#include <optional>

#include "framework/config/ConfigTable.h"

struct CardConfigItem {
    int id = 0;
    std::string name;
    std::string desc;  // filled with var
    std::vector<float> var;
    int isEvil = 0;
    int type = 0;     // CardTypeConfig id
    int nature = 0;   // ElementConfig id
    int race = 0;     // CardRaceConfig id
    int upgrade = 0;  // the upgraded card or 0
    int cost = 0;     // mana
    int price = 0;
    int chooseCardamount = 0;
    int chooseCardcost = 0;
    std::string chooseCardtype;
    std::string chooseCardname;
    std::string chooseCardrace;
    std::vector<std::string> chooseName;
    // 1: the card belongs to that hero
    int class101 = 0, class102 = 0, class103 = 0, class104 = 0, class105 = 0, class106 = 0, class107 = 0, class108 = 0,
        class109 = 0, class110 = 0, class111 = 0, class112 = 0, class113 = 0, class114 = 0, class115 = 0;
    int dungeonWeight = 0;
    int dungeonPrice = 0;  // in dungeon exp
    std::string picture;

    CONFIG_COLUMNS(id, name, desc, var, isEvil, type, nature, race, upgrade, cost, price, chooseCardamount,
                   chooseCardcost, chooseCardtype, chooseCardname, chooseCardrace, chooseName, class101, class102,
                   class103, class104, class105, class106, class107, class108, class109, class110, class111, class112,
                   class113, class114, class115, dungeonWeight, dungeonPrice, picture)
};

struct CardConfig : ConfigTable<CardConfig, CardConfigItem> {
    static constexpr ConfigAttribute attribute{"CardConfig", "Config/CardConfig.csv"};

    // The column "class<heroId>"; empty when there is no such column.
    static std::optional<int> ClassColumn(const Item& card, int heroId);
};

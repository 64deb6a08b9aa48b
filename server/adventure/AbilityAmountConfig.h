// How much the abilities that have a number do. Their texts in AbilityConfig name the same number.
#pragma once

#include "framework/config/ConfigTable.h"
#include "game/tables/Tables.h"

struct AbilityAmountConfigItem {
    int id = 0;  // of AbilityConfig
    int amount = 0;

    CONFIG_COLUMNS(id, amount)
};

struct AbilityAmountConfig : ConfigTable<AbilityAmountConfig, AbilityAmountConfigItem> {
    static constexpr ConfigAttribute attribute{"AbilityAmountConfig", "Config/Server/AbilityAmountConfig.csv"};
};
inline const Tables::ServerTable kAbilityAmountConfig(AbilityAmountConfig::store());

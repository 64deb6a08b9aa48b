// The redeem codes that only the server knows.
#pragma once

#include "framework/config/ConfigTable.h"
#include "game/tables/Tables.h"

struct RedeemCodeConfigItem {
    int id = 0;
    std::string code;
    std::vector<std::string> rewards;  // as in GiftConfig
    int monthCard = 0;                 // YuekaConfig id; such a code counts as a purchase
    int days = 0;                      // of that card

    CONFIG_COLUMNS(id, code, rewards, monthCard, days)
};

struct RedeemCodeConfig : ConfigTable<RedeemCodeConfig, RedeemCodeConfigItem> {
    static constexpr ConfigAttribute attribute{"RedeemCodeConfig", "Config/Server/RedeemCodeConfig.csv"};
};
inline const Tables::ServerTable kRedeemCodeConfig(RedeemCodeConfig::store());

// The shop's fixed prices, which the client checks and the local server charges.
#pragma once

// Phones pay in diamonds, the desktop in gold.
struct ShopPrice {
    int diamonds;
    int gold;
};

inline constexpr ShopPrice kHeroItemPrice{30, 300}, kDailyPrice{200, 2000}, kResumePrice{200, 2000};
inline constexpr int kGoldPerDiamond = 10;

// The fixed prices of the hero ground and the dungeon, which the client shows and the local server charges.
#pragma once

#include <cstdint>

namespace CampaignPrice {

// Dungeon challenges that can be bought in one day.
constexpr int kMaxBoughtChallenges = 2;

// In gold.
constexpr int64_t NextChallenge(int boughtToday) {
    constexpr int64_t kStep = 500;
    return kStep + kStep * boughtToday;
}

// In diamonds.
constexpr int64_t NextExpansion(int expansions) {
    constexpr int64_t kFirst = 50, kStep = 25;
    return kFirst + kStep * expansions;
}

}  // namespace CampaignPrice

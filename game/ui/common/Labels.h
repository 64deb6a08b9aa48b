// The ways in which all screens write prices, counts, levels and rarities.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Label;

// The price in white, or in red when the player cannot pay it.
void ShowPrice(Label& label, int64_t price, int64_t balance);
void ShowAffordable(Label& label, int64_t price, bool affordable);
// "3/5", with what is owned in green, or in red when it is short.
void ShowOwned(Label& label, int64_t owned, int64_t needed);
// "N", "R" or "SR" in its colour; any other rarity keeps the label's.
void ShowRarity(Label& label, std::string_view rarity);

// "x3"
std::string CountText(int64_t count);
// "Lv3"
std::string LevelText(int level);
// 0.257 is 25.
int WholePercent(float fraction);

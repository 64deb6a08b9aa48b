// Which gifts wait to be claimed: the hub's red points and the gift screens ask the same questions.
#pragma once

#include <optional>

#include "game/tables/GiftConfig.h"

namespace DueGifts {

constexpr int kFirstPurchaseDays = 3;

// The first in the table that is reached and not claimed; empty when there is none.
GiftConfig::Row OfSevenDays();
bool HasPurchased();
// `day` is 0 on the day of the first purchase.
bool IsDueAfterPurchase(int day);
// The first day of which that holds.
std::optional<int> DayAfterPurchase();

}  // namespace DueGifts

/*
 * Answers from the player model and the gift table which gifts can be claimed now; it keeps no
 * state, so each call reflects the latest data.
 */
#include "game/ui/village/gifts/DueGifts.h"

#include "game/models/ModelPlayer.h"
#include "game/tables/Gift.h"

namespace DueGifts {

GiftConfig::Row OfSevenDays() {
    const ModelPlayer& player = ModelPlayer::inst();
    const int day = player.info->logininfo().condays();
    return GiftConfig::First([&](const GiftConfigItem& gift) {
        return gift.type == Gift::SevenDay && Gift::Requirement(gift) <= day && !player.isGiftGet(gift.id);
    });
}

bool HasPurchased() { return !ModelPlayer::inst().info->generalgoods().empty(); }

bool IsDueAfterPurchase(int day) {
    const ModelPlayer& player = ModelPlayer::inst();
    // Each day's gift id is the base id plus the day, so the ids must stay consecutive: day 2 is
    // kFirstPurchaseGift + 2.
    return HasPurchased() && player.getFirstChargeDay() >= day && !player.isGiftGet(Gift::kFirstPurchaseGift + day);
}

std::optional<int> DayAfterPurchase() {
    for (int day = 0; day < kFirstPurchaseDays; ++day)
        if (IsDueAfterPurchase(day)) return day;
    return std::nullopt;
}

}  // namespace DueGifts

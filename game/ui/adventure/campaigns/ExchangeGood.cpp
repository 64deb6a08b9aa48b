/*
 * Draws one good of an exchange. ShowGood in the header hides the item when there is no row and
 * otherwise calls Show, which asks the subclass through Sells whether the kind is on offer, then
 * sets the picture, tip, name, amount and price.
 */
#include "game/ui/adventure/campaigns/ExchangeGood.h"

#include "game/tables/CoinConfig.h"
#include "game/tables/GameConst.h"
#include "game/tables/ItemConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/Text.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/icons/Reward.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kNoReward = 0;

template <class Table>
std::string NameIn(int id) {
    // An id that the table lacks gives an empty name instead of a failed lookup.
    const auto row = Table::GetItem(id);
    return row ? row->name : "";
}

// Only runes and items look up `value`; the coin kinds each have a fixed row in the coin table and
// ignore it.
std::string NameOf(int rewardType, int value) {
    using namespace GameConst;
    switch (rewardType) {
        case RewardType::Gold: return NameIn<CoinConfig>(Coin::Gold);
        case RewardType::Rune: return NameIn<RuneConfig>(value);
        case RewardType::Item: return NameIn<ItemConfig>(value);
        case RewardType::ArenaTicket: return NameIn<CoinConfig>(Coin::ArenaTicket);
        case RewardType::MercenaryCoin: return NameIn<CoinConfig>(Coin::MercenaryCoin);
        case RewardType::RevivePotion: return NameIn<CoinConfig>(Coin::RevivePotion);
        case RewardType::Mystery: return Text::Get(Text::MysteryRewardTitle);
        default: return "";
    }
}

}  // namespace

void ExchangeGood::Show(int rewardType, int value, int amount, int cost, int balance) {
    // This has to come first, as both the picture and the name are chosen by rewardType. The
    // amount and the price are written either way.
    if (!Sells(rewardType)) rewardType = kNoReward;
    Reward::OfType(rewardType, value).Show(*icon, node());
    // The dungeon's goods are named and counted too: it sells one good in several amounts, which would otherwise
    // look alike at different prices.
    textName->SetText(NameOf(rewardType, value));
    textCount->SetText(amount);
    ShowPrice(*textCost, cost, balance);
}

void ExchangeGood::Describe(Schema& schema) const { BIND_FIELDS(icon, textName, textCount, textCost); }

// What the dungeon's and the ladder's exchanges have in common: a day's choice from a table of goods.
#pragma once

#include "server/core/Economy.h"

namespace Server {

// As many as a page of an exchange screen shows.
constexpr size_t kGoodsOnOffer = 8;

// The rune of that rarity or the item that a good stands for today; 0 for the other kinds.
int RollGood(Session& session, RewardType type, const std::string& rarity);

// A mystery turns into something at random, which the reward popup shows.
void GrantGood(Session& session, RewardType type, int value, int amount);

// Replaces the offers, whose `id` is a row of the table, keeping the table's order.
template <class Table, class Offer>
void StockGoods(Session& session, google::protobuf::RepeatedPtrField<Offer>& offers) {
    auto rows = Table::Where([](const auto&) { return true; });
    while (rows.size() > kGoodsOnOffer) rows.erase(rows.begin() + session.random().Below(rows.size()));
    offers.Clear();
    for (const auto& row : rows) {
        Offer& offer = *offers.Add();
        offer.set_id(row->id);
        offer.set_value(RollGood(session, RewardType{row->rewardtype}, row->rarity));
    }
}

}  // namespace Server

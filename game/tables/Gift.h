// What the rows of GiftConfig mean, for the gift screens and the local server.
#pragma once

#include <string_view>
#include <vector>

struct GiftConfigItem;

namespace Gift {

enum Type { SevenDay = 1, FirstPurchase, OnlineTime, Code };

// GiftInfo.state
constexpr int kClaimed = 2;
// The gift of the first purchase's own day; those of the next two days follow it.
constexpr int kFirstPurchaseGift = 8;

// The numbers of a reward text: "type:count", "1000:pack:count" or "type:hero:damage items:health items".
struct Reward {
    int type = 0;  // a GameConst::ItemType
    int id = 0;    // of the pack or the currency
    int count = 0;
    // A hero, or that hero's training items for a player who has the hero; `count` is then the sum of the two.
    int heroId = 0;
    int damageItems = 0;
    int healthItems = 0;
};

// A field that is missing or no number reads as 0.
Reward ParseReward(std::string_view text);
// All zeros for a gift without rewards.
Reward FirstReward(const GiftConfigItem& gift);
// The login days or the seconds online that the gift asks for.
int Requirement(const GiftConfigItem& gift);

// The reward of the month's n-th sign-in, in gold or diamonds.
Reward SignInReward(int day);

}  // namespace Gift

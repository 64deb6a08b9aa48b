/*
 * Turns colon-separated reward texts into Reward values and works out sign-in rewards from a
 * configured list. ParseReward splits the text with NumbersOf, then picks the shape by the number
 * of fields first and by the type after that. Short input is padded with zeros rather than
 * refused.
 */
#include "game/tables/Gift.h"

#include <charconv>

#include "game/tables/GameConst.h"
#include "game/tables/GiftConfig.h"
#include "game/tables/Value.h"
#include "platform/base/Strings.h"

namespace Gift {
namespace {

using namespace GameConst;

constexpr size_t kHeroRewardFields = 4;
constexpr int kDiamondDayInterval = 5;

std::vector<int> NumbersOf(std::string_view text) {
    std::vector<int> numbers;
    // The new entry starts at 0 and from_chars leaves it so when it finds no number, which keeps
    // later fields in place: "3:x:5" gives 3, 0, 5.
    for (const std::string_view field : SplitAt(text, ':'))
        std::from_chars(field.begin(), field.end(), numbers.emplace_back());
    return numbers;
}

int CoinOf(int itemType) {
    switch (itemType) {
        case ItemType::Diamond: return Coin::Diamond;
        case ItemType::RevivePotion: return Coin::RevivePotion;
        default: return Coin::Gold;
    }
}

}  // namespace

Reward ParseReward(std::string_view text) {
    std::vector<int> fields = NumbersOf(text);
    const int type = fields.empty() ? 0 : fields[0];
    if (fields.size() >= kHeroRewardFields) {
        return {.type = type,
                .count = fields[2] + fields[3],
                .heroId = fields[1],
                .damageItems = fields[2],
                .healthItems = fields[3]};
    }
    // Padding makes fields[1] and fields[2] readable even for an empty text.
    fields.resize(kHeroRewardFields);
    if (type == ItemType::Pack) return {type, fields[1], fields[2]};
    return {type, CoinOf(type), fields[1]};
}

Reward FirstReward(const GiftConfigItem& gift) {
    return gift.rewards.empty() ? Reward{} : ParseReward(gift.rewards[0]);
}

int Requirement(const GiftConfigItem& gift) { return gift.requirements.empty() ? 0 : gift.requirements[0]; }

Reward SignInReward(int day) {
    std::vector<int> amounts = Value::List(Value::SignInRewards);
    // A short list is padded too, so a missing amount counts as 0.
    amounts.resize(2);
    if (day % kDiamondDayInterval == 0) return {ItemType::Diamond, Coin::Diamond, amounts[1]};
    return {ItemType::Gold, Coin::Gold, amounts[0]};
}

}  // namespace Gift

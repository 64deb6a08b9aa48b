/*
 * Decides what a good of the exchanges is and hands it over. RollGood fixes a rune or item when
 * the offers are stocked, while a mystery stays open until GrantGood rolls it.
 */
#include "server/shop/Goods.h"

#include <array>

#include "game/tables/RuneConfig.h"

namespace Server {
namespace {

constexpr int kMysteryGold = 500, kMysteryDiamonds = 20, kMysteryMaterials = 4, kMysteryBox = 102;

// All four prizes are built before one is picked, so a training item is drawn even when another
// prize wins.
item::ItemInfo RollMystery(Session& session) {
    return session.random().Pick(std::array{
        MakeStack(Currency::Gold, kMysteryGold),
        MakeStack(Currency::Diamond, kMysteryDiamonds),
        MakeStack(StackType::Item, RandomTrainingItem(session), kMysteryMaterials),
        MakeStack(StackType::Pack, kMysteryBox, 1),
    });
}

}  // namespace

int RollGood(Session& session, RewardType type, const std::string& rarity) {
    if (type == RewardType::Item) return RandomTrainingItem(session);
    // Other kinds need no choice when they are stocked.
    if (type != RewardType::Rune) return 0;
    return session.random().Pick(RuneConfig::Where([&](const auto& rune) { return rune.rarity == rarity; }))->id;
}

void GrantGood(Session& session, RewardType type, int value, int amount) {
    if (type != RewardType::Mystery) return GrantReward(session, type, value, amount);
    std::vector<item::ItemInfo> stacks;
    // Each unit is rolled on its own, so an amount of 3 may bring three different prizes.
    for (int rolled = 0; rolled < amount; ++rolled) stacks.push_back(RollMystery(session));
    GrantAndShow(session, stacks);
}

}  // namespace Server

/*
 * Shows one good for dungeon diamonds through the inherited ShowGood and, on a click, asks for it
 * by its place in the list.
 */
#include "game/ui/adventure/dungeon/UIViewDungeonExchangeDiamondItem.h"

#include "game/models/ModelDungeon.h"
#include "game/tables/DungeonRewardConfig.h"
#include "game/tables/GameConst.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

void UIViewDungeonExchangeDiamondItem::OnCreate() {
    // Subscribed once; the index is read at the click, so a later Init needs no new subscription.
    btnBuy->onClick.Subscribe(this, [this] { ModelDungeon::inst().C2SExchangeDiamondReward(_index); });
}

void UIViewDungeonExchangeDiamondItem::Init(const dungeon::DungeonReward& reward, int index) {
    _index = index;
    ShowGood(DungeonRewardConfig::GetItem(reward.id()), reward.value(), ModelDungeon::inst().data->dungeondiamond());
}

// Revive potions and mystery goods are turned down here, while any other type is accepted.
bool UIViewDungeonExchangeDiamondItem::Sells(int rewardType) const {
    return rewardType != GameConst::RewardType::RevivePotion && rewardType != GameConst::RewardType::Mystery;
}

void UIViewDungeonExchangeDiamondItem::Describe(Schema& schema) const {
    ExchangeGood::Describe(schema);
    BIND_FIELDS(btnBuy);
}

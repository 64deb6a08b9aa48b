// A good for dungeon diamonds.
#pragma once

#include "game/ui/adventure/campaigns/ExchangeGood.h"
#include "protocol/dungeon.pb.h"

class Button;

class UIViewDungeonExchangeDiamondItem : public ExchangeGood {
public:
    // Runs again when a data push refreshes the page, so that the good shown and _index keep
    // matching.
    void Init(const dungeon::DungeonReward& reward, int index);
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    bool Sells(int rewardType) const override;

    Handle<Button> btnBuy;
    // Place in the model's diamondrewards, not the good's id.
    int _index = 0;
};

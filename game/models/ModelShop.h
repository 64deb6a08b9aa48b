// The shop's three daily offers, and the popup for every item that the server grants.
#pragma once

#include "game/core/ModelBase.h"
#include "game/models/Record.h"
#include "platform/base/Event.h"
#include "protocol/item.pb.h"
#include "protocol/shop.pb.h"

class ModelShop : public ModelBase<ModelShop> {
public:
    Record<shop::ShopData> data;
    Event<> onDataUpdate;

    void Init() override;

    bool CanBuyHeroItem(int heroId) const;
    bool CanBuyDaily() const;
    bool CanBuyResume() const;
    int GetCooldownDay(int heroId) const;
    bool IsInGift(int heroId) const { return GetCooldownDay(heroId) > 0; }

    void C2SBuyShopItem(int heroId);
    void C2SBuyShopDaily();
    void C2SBuyShopResume();

private:
    void S2CGetItem(const item::S2CGetItem& msg);
    void S2CShopData(const shop::S2CShopData& msg);
};

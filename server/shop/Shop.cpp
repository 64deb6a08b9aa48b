// The shop's once-a-day offers and the gold exchange.
#include <map>

#include "game/tables/HeroConfig.h"
#include "game/tables/ShopPrice.h"
#include "protocol/shop.pb.h"
#include "server/core/Economy.h"
#include "server/core/Events.h"
#include "server/core/Features.h"
#include "server/core/Options.h"

namespace Server {
namespace {

// The shop's tips name these amounts.
constexpr int kHeroOfferItemsOfEachKind = 2;
constexpr int kDailyOfferPotions = 10;
// A crate always holds 5 lots of 6, 30 items in all, however the lots fall.
constexpr int kCrateLots = 5;
constexpr int kItemsInALot = 6;

void PushShop(Session& session) { session.Send<shop::S2CShopData>(session.Read<shop::ShopData>()); }

// Compares day numbers, not elapsed hours: an offer bought late one day is open again as soon as
// the next day number begins. The options decide whether diamonds or gold are charged.
void Pay(Session& session, ShopPrice price, int64_t lastBought) {
    Require(DayNumber(lastBought) < DayNumber(session.now()), "already bought today");
    if (session.options().mobile)
        Spend(session, Currency::Diamond, price.diamonds);
    else
        Spend(session, Currency::Gold, price.gold);
}

// PushShop sends the stored times, so callers must record the purchase before they come here.
void Deliver(Session& session, const std::vector<item::ItemInfo>& goods) {
    GrantAndShow(session, goods);
    PushShop(session);
    session.Raise(OfferBought{});
}

// Makes the hero's record on first use. Its time is then 0, which Pay takes as a purchase long
// ago.
shop::ShopItemData& HeroOffer(Session& session, int heroId) {
    auto& offers = *session.Edit<shop::ShopData>().mutable_itemdatas();
    for (shop::ShopItemData& offer : offers)
        if (offer.heroid() == heroId) return offer;
    shop::ShopItemData& offer = *offers.Add();
    offer.set_heroid(heroId);
    return offer;
}

void BuyHeroMaterials(Session& session, const shop::C2SBuyShopItem& request) {
    const auto hero = Require(HeroConfig::Find(request.heroid()), "no such hero");
    shop::ShopItemData& offer = HeroOffer(session, hero->id);
    // Pay must see the old time; with the new one already set, it would refuse the purchase as
    // made today.
    Pay(session, kHeroItemPrice, offer.time());
    offer.set_time(session.now());
    Deliver(session, {MakeStack(StackType::Item, hero->dmgneed, kHeroOfferItemsOfEachKind),
                      MakeStack(StackType::Item, hero->hpneed, kHeroOfferItemsOfEachKind)});
}

void BuyPotions(Session& session, const shop::C2SBuyShopDaily&) {
    Pay(session, kDailyPrice, session.Read<shop::ShopData>().lastdailytime());
    // Set only once Pay has accepted, so a refused purchase does not use up the day's offer.
    session.Edit<shop::ShopData>().set_lastdailytime(session.now());
    Deliver(session, {MakeStack(Currency::RevivePotion, kDailyOfferPotions)});
}

void BuyMaterialCrate(Session& session, const shop::C2SBuyShopResume&) {
    Pay(session, kResumePrice, session.Read<shop::ShopData>().lastresumetime());
    session.Edit<shop::ShopData>().set_lastresumetime(session.now());

    // Lots of the same item are joined into one stack: the rolls 7, 7, 9, 7 and 12 give 18 of item
    // 7 and 6 each of 9 and 12.
    std::map<int, int> counts;
    for (int lot = 0; lot < kCrateLots; ++lot) counts[RandomTrainingItem(session)] += kItemsInALot;
    std::vector<item::ItemInfo> goods;
    for (const auto& [itemId, count] : counts) goods.push_back(MakeStack(StackType::Item, itemId, count));
    Deliver(session, goods);
}

// Has no daily limit and touches no shop data, so it neither calls Pay nor goes through Deliver.
void BuyGold(Session& session, const player::C2SBuyGold& request) {
    // Rounds down to whole diamonds, and only the gold they pay for is granted. At 100 gold a
    // diamond, a request for 250 costs 2 diamonds and brings 200. The product cannot overflow, as
    // it never exceeds the gold asked for.
    const int diamonds = request.gold() / kGoldPerDiamond;
    Require(diamonds > 0, "too little gold to sell");
    Spend(session, Currency::Diamond, diamonds);
    Grant(session, Currency::Gold, diamonds * kGoldPerDiamond);
}

}  // namespace

void RegisterShop(Features& features) {
    // Sends the purchase times at login and reconnect, so the client knows which offers are used
    // up today.
    features.OnLoginAndReconnect(PushOrder::Progress, PushShop);
    features.OnRequest(BuyHeroMaterials);
    features.OnRequest(BuyPotions);
    features.OnRequest(BuyMaterialCrate);
    features.OnRequest(BuyGold);
}

}  // namespace Server

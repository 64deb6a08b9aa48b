/*
 * Holds the shop state that the server last pushed and judges from it what can be bought today.
 * S2CShopData replaces the record first and raises onDataUpdate after, so that listeners read the
 * new state. The purchase requests check the balance, play the sound and send; none of them
 * touches data, which changes with a push alone.
 */
#include "game/models/ModelShop.h"

#include "framework/ui/PanelManager.h"
#include "game/core/ModelSystem.h"
#include "game/models/KeyedList.h"
#include "game/models/ModelPlayer.h"
#include "game/models/Requests.h"
#include "game/tables/ShopPrice.h"
#include "platform/storage/Application.h"

namespace {

bool RequireBalance(ShopPrice price) {
    const auto& account = *ModelPlayer::inst().info;
    // The platform decides which of the two prices counts, diamonds on mobile and gold elsewhere.
    if (Application::isMobile()) return Require(account.diamond() >= price.diamonds, Text::CannotAfford);
    return Require(account.gold() >= price.gold, Text::NotEnoughGold);
}

Record<shop::ShopItemData> LastPurchase(const shop::ShopData& shop, int heroId) {
    return KeyedList::Find(shop.itemdatas(), &shop::ShopItemData::heroid, heroId);
}

}  // namespace

void ModelShop::Init() {
    Listen(&ModelShop::S2CGetItem);
    Listen(&ModelShop::S2CShopData);
}

void ModelShop::S2CGetItem(const item::S2CGetItem& msg) {
    PanelManager::inst().OpenPanel("PanelItemGet", {KeyedList::ToVector(msg.items())});
}

void ModelShop::S2CShopData(const shop::S2CShopData& msg) {
    data = RecordIf(msg.has_data(), msg.data());
    onDataUpdate.Raise();
}

bool ModelShop::CanBuyHeroItem(int heroId) const {
    // Reading through an absent record yields an empty message, so this line needs no check; the
    // test of data below then makes the answer false.
    const auto purchase = LastPurchase(*data, heroId);
    return data && (!purchase || ModelSystem::inst().IsBeforeToday(purchase->time()));
}

bool ModelShop::CanBuyDaily() const { return data && ModelSystem::inst().IsBeforeToday(data->lastdailytime()); }

bool ModelShop::CanBuyResume() const { return data && ModelSystem::inst().IsBeforeToday(data->lastresumetime()); }

int ModelShop::GetCooldownDay(int heroId) const {
    const auto purchase = LastPurchase(*data, heroId);
    if (!purchase) return 0;
    // Each time is cut to whole days before the subtraction, so calendar days count: 172800
    // against a server time of 172799 gives 2 - 1 = 1.
    return static_cast<int>(purchase->time() / DateTime::kSecondsPerDay -
                            ModelSystem::inst().serverTime / DateTime::kSecondsPerDay);
}

void ModelShop::C2SBuyShopItem(int heroId) {
    if (!RequireBalance(kHeroItemPrice)) return;
    PlayPurchaseSound();
    Send<shop::C2SBuyShopItem>(heroId);
}

void ModelShop::C2SBuyShopDaily() {
    if (!RequireBalance(kDailyPrice) || !CanBuyDaily()) return;
    PlayPurchaseSound();
    Send<shop::C2SBuyShopDaily>();
}

void ModelShop::C2SBuyShopResume() {
    if (!RequireBalance(kResumePrice)) return;
    PlayPurchaseSound();
    Send<shop::C2SBuyShopResume>();
    ConfirmSent(Text::PurchaseDone);
}

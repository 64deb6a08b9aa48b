/*
 * Fills the shop with one row per hero and two larger offers, and passes purchases on to the shop
 * model. New shop data redraws everything, while a change of the purse redraws only the prices. A
 * purchase changes nothing on screen by itself: the buttons follow once the model reports new
 * data.
 */
#include "game/ui/village/shop/PanelShop.h"

#include "game/core/VelmoraSDK.h"
#include "game/models/ModelPlayer.h"
#include "game/models/ModelShop.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/Text.h"
#include "game/ui/common/tips/Tip.h"
#include "game/ui/village/shop/PanelExchange.h"
#include "game/ui/village/shop/ShopPriceTag.h"
#include "game/ui/village/shop/UIViewShopItem.h"
#include "platform/storage/Application.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

void PanelShop::OnCreate() {
    UIPanel::OnCreate();
    // The daily offer has a different tip text on phones than elsewhere. Both tips are set once,
    // as they do not depend on the shop data.
    const int dailyTip = Application::isMobile() ? Text::ShopDailyTipMobile : Text::ShopDailyTipDesktop;
    SetTip(*gift1Trigger, Tip::Simple(Text::Get(Text::ShopDailyTitle), Text::Get(dailyTip)));
    SetTip(*gift2Trigger, Tip::Simple(Text::Get(Text::ShopResumeTitle), Text::Get(Text::ShopResumeTip)));
}

void PanelShop::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    Refresh();
}

void PanelShop::AddListeners() {
    ModelShop::inst().onDataUpdate.Subscribe(this, &PanelShop::Refresh);
    // A price left white once the purse has run short promises a purchase that the shop then refuses.
    ModelPlayer::inst().onCoinUpdate.Subscribe(this, &PanelShop::RefreshPrices);
}

void PanelShop::Refresh() {
    // Each row receives only the hero's id and looks up the rest itself.
    shopList->Show<UIViewShopItem>(HeroConfig::list(),
                                   [](UIViewShopItem& offer, const auto& hero) { offer.Init(hero->id); });

    const ModelShop& shop = ModelShop::inst();
    // The button and its picture follow the same test, so an offer that cannot be bought is both
    // unusable and grey.
    btnDaily->SetUsable(shop.CanBuyDaily());
    imgDaily->SetGrey(!shop.CanBuyDaily());
    btnResume->SetUsable(shop.CanBuyResume());
    imgResume->SetGrey(!shop.CanBuyResume());
    // The two larger offers get their prices only through this call, whereas the hero rows have
    // already drawn theirs in Init.
    RefreshPrices();
}

// Only the prices: what is sold out stays as the last shop data left it.
void PanelShop::RefreshPrices() {
    dailyPrice->Show(kDailyPrice);
    resumePrice->Show(kResumePrice);
    // An item without a UIViewShopItem is passed over.
    for (const Handle<Node>& item : shopList->GetItems())
        if (auto* offer = item->Get<UIViewShopItem>()) offer->ShowPrice();
}

void PanelShop::OnBtnDailyClick() {
    ModelShop::inst().C2SBuyShopDaily();
    // The report goes out along with the request, before any answer, so it counts clicks rather
    // than completed purchases. The other purchase buttons do the same.
    VelmoraSDK::inst().Report("act_buy_10revivepotion");
}

void PanelShop::OnBtnResumeClick() {
    ModelShop::inst().C2SBuyShopResume();
    VelmoraSDK::inst().Report("act_buy_randommats");
}

void PanelShop::OnBtnExchangeClick() {
    PanelManager::inst().OpenPanel<PanelExchange>();
    VelmoraSDK::inst().Report("act_click_giftcode");
}

void PanelShop::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(shopList, btnDaily, btnResume, dailyPrice, resumePrice, imgDaily, imgResume, gift1Trigger,
                gift2Trigger);
    BIND_ACTIONS(OnBtnDailyClick, OnBtnResumeClick, OnBtnExchangeClick);
}

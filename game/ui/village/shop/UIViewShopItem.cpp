/*
 * Presents one hero's materials for sale, with the hero, the two items and the price. Init does
 * the full drawing and stores the id that a purchase sends, while ShowPrice can be called alone
 * when only the purse has changed.
 */
#include "game/ui/village/shop/UIViewShopItem.h"

#include "game/core/VelmoraSDK.h"
#include "game/models/ModelShop.h"
#include "game/tables/GameConst.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/Text.h"
#include "game/ui/common/icons/Reward.h"
#include "game/ui/common/tips/Tip.h"
#include "game/ui/village/shop/ShopPriceTag.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void UIViewShopItem::Init(int heroId) {
    _heroId = heroId;
    // Whether the offer can be bought is read only here, so a change takes another Init to show.
    btnBuy->SetUsable(ModelShop::inst().CanBuyHeroItem(heroId));
    ShowPrice();

    // The row is used without a test, so the id must exist in HeroConfig. PanelShop takes its ids
    // from that very list.
    const auto hero = HeroConfig::GetItem(heroId);
    textName->SetText(hero->name);
    imgHero->SetSprite(hero->smallpicture);
    // value() requires a picture, so both items that the hero's row names must have one.
    imgDamage->SetSprite(Reward::OfItem(GameConst::ItemType::Item, hero->dmgneed).picture.value());
    imgHealth->SetSprite(Reward::OfItem(GameConst::ItemType::Item, hero->hpneed).picture.value());
    SetTip(*tipsTrigger, Tip::Simple(Text::Get(Text::ShopHeroOffer, hero->name), Text::Get(Text::ShopHeroOfferTip)));
}

void UIViewShopItem::ShowPrice() { price->Show(kHeroItemPrice); }

void UIViewShopItem::OnBtnBuyClick() {
    ModelShop::inst().C2SBuyShopItem(_heroId);
    VelmoraSDK::inst().Report("act_buy_heromats");
}

void UIViewShopItem::Describe(Schema& schema) const {
    BIND_FIELDS(btnBuy, price, tipsTrigger, imgHero, imgDamage, imgHealth, textName);
    BIND_ACTIONS(OnBtnBuyClick);
}

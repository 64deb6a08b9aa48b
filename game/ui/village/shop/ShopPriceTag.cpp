/*
 * Shows a price in diamonds on mobile and in gold elsewhere, measured against what the player
 * holds of that currency. It listens to nothing, so its owner has to call Show again when the
 * purse changes.
 */
#include "game/ui/village/shop/ShopPriceTag.h"

#include "game/models/ModelPlayer.h"
#include "game/tables/GameConst.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/icons/Reward.h"
#include "platform/storage/Application.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void ShopPriceTag::Show(ShopPrice price) {
    // The player's info is dereferenced at once, so it must be there before the first Show.
    const player::PlayerInfo& purse = *ModelPlayer::inst().info;
    if (Application::isMobile()) {
        imgCoin->SetSprite(CoinSpritePath(GameConst::Coin::Diamond));
        ShowPrice(*textPrice, price.diamonds, purse.diamond());
    } else {
        imgCoin->SetSprite(CoinSpritePath(GameConst::Coin::Gold));
        ShowPrice(*textPrice, price.gold, purse.gold());
    }
}

void ShopPriceTag::Describe(Schema& schema) const { BIND_FIELDS(imgCoin, textPrice); }

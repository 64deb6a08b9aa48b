// An offer's price in the currency of this platform, red while the player cannot pay it.
#pragma once

#include "game/tables/ShopPrice.h"
#include "platform/scene/Component.h"

class Image;
class Label;

class ShopPriceTag : public Component {
public:
    void Show(ShopPrice price);
    void Describe(Schema& schema) const override;

private:
    Handle<Image> imgCoin;
    Handle<Label> textPrice;
};

// The shop's daily offer of one hero's training materials.
#pragma once

#include "platform/scene/Component.h"

// Declares a scene component set up for one hero id. Its references into the view are weak
// handles: each reads empty once its object has ended, and using it then throws.
class Button;
class Image;
class Label;
class ShopPriceTag;

class UIViewShopItem : public Component {
public:
    void Init(int heroId);
    void ShowPrice();
    void Describe(Schema& schema) const override;

private:
    void OnBtnBuyClick();

    Handle<Button> btnBuy;
    Handle<ShopPriceTag> price;
    Handle<Node> tipsTrigger;
    Handle<Image> imgHero, imgDamage, imgHealth;
    Handle<Label> textName;
    int _heroId = 0;
};

// A card offered as an award, with the button that takes it.
#pragma once

#include "platform/scene/Component.h"

class Button;
class CardItem;

class UIUpgradeAward : public Component {
public:
    void Init(int cardId, std::function<void(int cardId)> callback);
    void Describe(Schema& schema) const override;

private:
    void OnPickUpClick();

    Handle<Button> btnPickUp;
    Handle<CardItem> item;
    int _cardId = 0;
    std::function<void(int)> _callback;
};

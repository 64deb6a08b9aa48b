// A card offered as an award, with the button that takes it.
#pragma once

#include "platform/scene/Component.h"

class Button;
class CardItem;
class TipsTrigger;

class UIUpgradeAward : public Component {
public:
    void Init(int cardId, std::function<void(int cardId)> callback);
    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

private:
    void OnPickUpClick();
    void OnTipsTrigger(bool show) const;

    Handle<Button> btnPickUp;
    Handle<CardItem> item;
    Handle<TipsTrigger> trigger;
    int _cardId = 0;
    std::function<void(int)> _callback;
};

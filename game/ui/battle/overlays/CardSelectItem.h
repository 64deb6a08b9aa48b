// A card on offer, and the button that takes it.
#pragma once

#include <functional>

#include "platform/scene/Component.h"

class Button;
class CardItem;

class CardSelectItem : public Component {
public:
    void Init(int cardId, std::function<void(int cardId)> onSelect);
    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

private:
    Handle<CardItem> cardItem;
    Handle<Button> btnSelect;
    int _cardId = 0;
    std::function<void(int)> _onSelect;
};

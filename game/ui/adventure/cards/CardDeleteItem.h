// A card of the deck with the button that removes it.
#pragma once

#include "platform/scene/Component.h"
#include "protocol/adventure.pb.h"

class Button;
class CardItem;

class CardDeleteItem : public Component {
public:
    using Remove = std::function<void(const adventure::CardInfo&)>;

    void Init(const adventure::CardInfo& cardInfo, Remove onDelete);
    void Describe(Schema& schema) const override;

private:
    void OnClick() { _onDelete(_cardInfo); }

    Handle<CardItem> cardItem;
    Handle<Button> btnDelete;
    adventure::CardInfo _cardInfo;
    Remove _onDelete;
};

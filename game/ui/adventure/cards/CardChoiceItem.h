// A card that a cell offers, with the button that takes or buys it.
#pragma once

#include "platform/scene/Component.h"
#include "protocol/adventure.pb.h"

class Button;
class CardItem;
class Label;

class CardChoiceItem : public Component {
public:
    using Pick = std::function<void(const adventure::CellCard&)>;

    void Init(const adventure::CellCard& info, Pick onClick);
    void Describe(Schema& schema) const override;

private:
    void OnClick();

    Handle<CardItem> cardItem;
    Handle<Button> btnPickUp, btnCost;
    Handle<Label> textCost;
    adventure::CellCard _info;
    Pick _onClick;
};

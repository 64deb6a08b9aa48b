/*
 * Shows a deck card with its count, and keeps a copy of it that a click passes to the callback
 * from Init.
 */
#include "game/ui/adventure/cards/CardDeleteItem.h"

#include "game/ui/common/cards/CardItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

void CardDeleteItem::Init(const adventure::CardInfo& cardInfo, Remove onDelete) {
    _cardInfo = cardInfo;
    _onDelete = std::move(onDelete);
    cardItem->Init(cardInfo.cardid(), cardInfo.count());
}

void CardDeleteItem::Describe(Schema& schema) const {
    BIND_FIELDS(cardItem, btnDelete);
    BIND_ACTIONS(OnClick);
}

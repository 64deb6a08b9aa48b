/*
 * Forwards a press of the button to the callback that Init stored, together with the card id
 * stored beside it.
 */
#include "game/ui/battle/overlays/CardSelectItem.h"

#include "game/ui/common/cards/CardItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

void CardSelectItem::OnCreate() {
    // Both fields are read at the time of the press, so one subscription serves every later Init.
    btnSelect->onClick.Subscribe(this, [this] {
        if (_onSelect) _onSelect(_cardId);
    });
}

void CardSelectItem::Init(int cardId, std::function<void(int)> onSelect) {
    _cardId = cardId;
    _onSelect = std::move(onSelect);
    cardItem->Init(cardId);
    cardItem->isClickShowTips = true;
}

void CardSelectItem::Describe(Schema& schema) const { BIND_FIELDS(cardItem, btnSelect); }

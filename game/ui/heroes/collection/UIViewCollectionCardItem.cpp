/*
 * Switches one place between a card and its cover; an unseen card's id never reaches the CardItem.
 */
#include "game/ui/heroes/collection/UIViewCollectionCardItem.h"

#include "game/ui/common/cards/CardItem.h"
#include "platform/template/Schema.h"

void UIViewCollectionCardItem::Init(int cardId, bool seen) {
    item->SetActive(seen);
    lockObj->SetActive(!seen);
    item->isClickShowTips = true;
    if (seen) item->Init(cardId);
}

void UIViewCollectionCardItem::Describe(Schema& schema) const { BIND_FIELDS(item, lockObj); }

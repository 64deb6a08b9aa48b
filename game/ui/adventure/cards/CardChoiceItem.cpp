/*
 * Shows an offered card under a button to take it or one with its price, and passes the stored
 * card to the caller's callback on a click.
 */
#include "game/ui/adventure/cards/CardChoiceItem.h"

#include "game/models/ModelAdventure.h"
#include "game/models/ModelGuide.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/cards/CardItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void CardChoiceItem::Init(const adventure::CellCard& info, Pick onClick) {
    // Copied, so a later click does not depend on the message passed in.
    _info = info;
    _onClick = std::move(onClick);
    cardItem->Init(info.cardid());
    // A price of 0 shows the take button and hides the cost button; a price of 20 does the
    // reverse.
    btnPickUp->SetActive(info.price() == 0);
    if (btnCost) btnCost->SetActive(info.price() > 0);
    if (textCost) ShowPrice(*textCost, info.price(), ModelAdventure::inst().adventureInfo->coin());
}

void CardChoiceItem::OnClick() {
    ModelGuide::inst().ReportTargetUsed();
    _onClick(_info);
}

void CardChoiceItem::Describe(Schema& schema) const {
    BIND_FIELDS(cardItem, btnPickUp);
    BIND_OPTIONAL_FIELDS(btnCost, textCost);
    BIND_ACTIONS(OnClick);
}

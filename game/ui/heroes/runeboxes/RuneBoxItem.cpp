/*
 * Fills one box entry from its table row and the count that ModelPlayer holds at that moment, so a
 * later change shows only after another Init.
 */
#include "game/ui/heroes/runeboxes/RuneBoxItem.h"

#include "game/models/ModelPlayer.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void RuneBoxItem::Init(const PackConfigItem& box) {
    icon->SetSprite(box.pictureLibao);
    if (textBoxName) textBoxName->SetText(box.name);
    const int owned = ModelPlayer::inst().GetRuneBoxCount(box.id);
    if (ownedGlow) ownedGlow->SetActive(owned > 0);
    if (!textOwned) return;
    textOwned->SetText(owned);
    textOwned->SetColor(owned > 0 ? Color::green : Color::red);
}

void RuneBoxItem::Describe(Schema& schema) const {
    BIND_FIELDS(icon);
    // These may be absent from a template, hence the null tests in Init.
    BIND_OPTIONAL_FIELDS(textBoxName, textOwned, ownedGlow);
}

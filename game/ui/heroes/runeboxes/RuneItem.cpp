/*
 * Fills one entry from a rune id and a count, reading the picture, name and rarity from
 * RuneConfig.
 */
#include "game/ui/heroes/runeboxes/RuneItem.h"

#include "game/tables/RuneConfig.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/tips/Tip.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void RuneItem::Init(int runeId, int count) {
    const auto rune = RuneConfig::GetItem(runeId);
    // Set both ways, so an entry hidden for an unknown id comes back when it is filled with a
    // known one.
    SetActive(bool(rune));
    if (!rune) return;
    imgIcon->SetSprite(rune->picture);
    textCount->SetText(CountText(count));
    textName->SetText(rune->name);
    ShowRarity(*textRarity, rune->rarity);
    SetTip(node(), Tip::Rune(runeId, /*level=*/1));
}

void RuneItem::Describe(Schema& schema) const { BIND_FIELDS(imgIcon, textCount, textName, textRarity); }

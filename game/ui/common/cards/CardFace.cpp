/*
 * Writes a card's row into the six parts of a face, or empties all six. Show sets each part on
 * every call, so a face that is used again keeps no picture or text of its last card.
 */
#include "game/ui/common/cards/CardFace.h"

#include "game/tables/CardConfig.h"
#include "game/tables/CardTypeConfig.h"
#include "game/tables/CardUtil.h"
#include "game/tables/ElementConfig.h"
#include "platform/base/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void CardFace::Show(const CardConfigItem& card, int element) const {
    const auto type = CardTypeConfig::GetItem(card.type);
    const auto badge = ElementConfig::GetItem(element);
    // The sprite is set even when the type has no row, or the last card's background would stay.
    background.SetSprite(type ? type->picture : "");
    imgCost.SetSprite(badge ? badge->picture : "");
    icon.SetSprite(card.picture);
    // CardItem writes the cost in play over this printed one, so it must do that after Show.
    textCost.SetText(card.cost);
    textName.SetText(card.name);
    textDesc.SetText(CardUtil::GetCardDesc(card));
}

void CardFace::Blank() const {
    for (Image* image : {&background, &imgCost, &icon}) image->SetSprite("");
    for (Label* label : {&textCost, &textName, &textDesc}) label->SetText("");
}

std::string ElementSpritePath(int element) { return Format("UI/Sprites/Common/card_nature_{0}.png", element); }

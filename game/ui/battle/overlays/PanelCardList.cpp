/*
 * Sets the title, the cards and the note for an empty list in one pass when the panel opens, then
 * plays the opening sound.
 */
#include "game/ui/battle/overlays/PanelCardList.h"

#include "game/core/AudioManager.h"
#include "game/ui/common/cards/CardItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void PanelCardList::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    const auto& cards = param.Get<std::vector<CardInfo>>(1);
    textTitle->SetText(param.Get<std::string>(0));
    cardList->Show<CardItem>(cards, [](CardItem& item, const CardInfo& card) {
        item.Init(card.cardId, card.count);
        item.isClickShowTips = true;
    });
    // An empty list is valid input: the note shows exactly when there is no card to lay out.
    emptyNote->SetActive(cards.empty());
    AudioManager::inst().Play("open");
}

void PanelCardList::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(textTitle, cardList, emptyNote);
}

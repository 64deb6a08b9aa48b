/*
 * Fills the list from the model's bag on opening, each card face with its id and count, and shows
 * the empty node only when the bag holds no cards.
 */
#include "game/ui/adventure/dungeon/PanelDungeonBag.h"

#include "game/models/ModelDungeon.h"
#include "game/ui/common/cards/CardItem.h"
#include "platform/template/Schema.h"

void PanelDungeonBag::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    const auto& cards = ModelDungeon::inst().data->bagcards();
    cardList->Show<CardItem>(cards, [](CardItem& face, const auto& card) { face.Init(card.cardid(), card.count()); });
    empty->SetActive(cards.empty());
}

void PanelDungeonBag::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(cardList, empty);
}

/*
 * Fills a card list from one deck row, pairing ids with amounts by position.
 */
#include "game/ui/heroes/StartingDeck.h"

#include "game/tables/DeckConfig.h"
#include "game/ui/common/cards/CardItem.h"

void ShowStartingDeck(UIList& cardList, int deckId) {
    const auto deck = DeckConfig::GetItem(deckId);
    if (!deck) return cardList.HideAll();
    // Five ids with four amounts give four cards, so neither index overruns.
    cardList.Foreach<CardItem>(static_cast<int>(std::min(deck->cardId.size(), deck->amount.size())),
                               [&](int index, CardItem& card) { card.Init(deck->cardId[index], deck->amount[index]); });
}

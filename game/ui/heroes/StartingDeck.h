// Lists the cards that a hero or a monster starts with.
#pragma once

#include "framework/ui/UIList.h"

// One CardItem for each kind of card in that row of DeckConfig; none for a missing row.
void ShowStartingDeck(UIList& cardList, int deckId);

// Which cards a run offers, on cells and as awards.
#pragma once

#include "server/adventure/Run.h"

namespace Server {

// Replaces the cell's offers with a fresh draw; a kind of cell that offers no cards gets none.
void StockCell(Run& run, Cell& cell);
void AddOffer(Run& run, Cell& cell, int cardId, int price);

// Adds a choice of cards to those that wait for the player.
void OfferAward(Run& run);
void OfferUpgradedAward(Run& run);

}  // namespace Server

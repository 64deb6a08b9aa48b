// The cards of a run: its deck, which holds one entry for each card, and its slots, which hold one for each copy.
#pragma once

#include <vector>

#include "server/adventure/Run.h"
#include "server/battle/BattleSetup.h"

namespace Server {

using CardList = google::protobuf::RepeatedPtrField<adventure::CardInfo>;

// One id for each copy.
std::vector<int> CopiesIn(const CardList& cards);

void PackStartingCards(Run& run, const Fighter& hero);
void GainCard(Run& run, int cardId);
void SpendItemCard(Run& run, int cardId);

// Each of these refuses for a card that is not where it takes it from.
void RemoveCard(Run& run, int cardId);
void UpgradeCard(Run& run, int cardId);
void PutInSlot(Run& run, int cardId);
void TakeOutOfSlot(Run& run, int cardId);

// False when no card of the deck can be upgraded.
bool UpgradeRandomCard(Run& run);

}  // namespace Server

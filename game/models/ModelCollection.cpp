/*
 * Answers lookups in the player's collection from one record that the server supplies. A full data
 * message replaces that record, and the add messages then append single ids to its lists. An
 * unlock request changes nothing here: the card reads as unlocked only once the server's own
 * message has added it.
 */
#include "game/models/ModelCollection.h"

#include <set>

#include "game/models/KeyedList.h"
#include "game/models/Requests.h"

void ModelCollection::Init() {
    Listen(&ModelCollection::S2CCollectionData);
    Listen(&ModelCollection::S2CCollectionAddMonster);
    Listen(&ModelCollection::S2CCollectionAddCard);
    Listen(&ModelCollection::S2CCollectionAddUnlockCard);
}

bool ModelCollection::IsMonsterUnlock(int monsterId) const {
    return KeyedList::Contains(data->monsterids(), monsterId);
}

bool ModelCollection::IsCardExist(int cardId) const { return KeyedList::Contains(data->cardids(), cardId); }

bool ModelCollection::IsCardUnlock(int cardId) const { return KeyedList::Contains(data->unlockcardids(), cardId); }

int ModelCollection::GetDiscoveredMonsterCount() const {
    // The set drops repeats: ids 3, 5, 3 give 2, where the list's size would give 3.
    return static_cast<int>(std::set(data->monsterids().begin(), data->monsterids().end()).size());
}

void ModelCollection::C2SCollectionUnlockCard(int id) { Send<collection::C2SCollectionUnlockCard>(id); }

void ModelCollection::S2CCollectionData(const collection::S2CCollectionData& msg) {
    data = RecordIf(msg.has_data(), msg.data());
}

void ModelCollection::S2CCollectionAddMonster(const collection::S2CCollectionAddMonster& msg) {
    if (data) data.Edit().add_monsterids(msg.monsterid());
}

void ModelCollection::S2CCollectionAddCard(const collection::S2CCollectionAddCard& msg) {
    if (data) data.Edit().add_cardids(msg.cardid());
}

void ModelCollection::S2CCollectionAddUnlockCard(const collection::S2CCollectionAddUnlockCard& msg) {
    // An addition that comes before the first full record is dropped, and no listener is told.
    if (!data) return;
    data.Edit().add_unlockcardids(msg.cardid());
    onUnlockCardUpdate.Raise();
}

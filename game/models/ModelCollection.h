// The monsters and cards that the player has come across, and the locked cards that are unlocked.
#pragma once

#include "game/core/ModelBase.h"
#include "game/models/Record.h"
#include "platform/base/Event.h"
#include "protocol/collection.pb.h"

class ModelCollection : public ModelBase<ModelCollection> {
public:
    Record<collection::CollectionData> data;
    Event<> onUnlockCardUpdate;

    void Init() override;

    bool IsMonsterUnlock(int monsterId) const;
    bool IsCardExist(int cardId) const;
    bool IsCardUnlock(int cardId) const;
    // A monster that the server lists twice counts once, so that the share found never passes the whole book.
    int GetDiscoveredMonsterCount() const;

    // `id` is the row of CardlockConfig, not the card.
    void C2SCollectionUnlockCard(int id);

private:
    void S2CCollectionData(const collection::S2CCollectionData& msg);
    void S2CCollectionAddMonster(const collection::S2CCollectionAddMonster& msg);
    void S2CCollectionAddCard(const collection::S2CCollectionAddCard& msg);
    void S2CCollectionAddUnlockCard(const collection::S2CCollectionAddUnlockCard& msg);
};

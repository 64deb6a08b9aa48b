// The mine's slots: a mining run is bought into a free one and later yields a rune box.
#pragma once

#include "game/core/ModelBase.h"
#include "game/models/Record.h"
#include "platform/base/Event.h"
#include "protocol/miner.pb.h"

class ModelMiner : public ModelBase<ModelMiner> {
public:
    Record<miner::MinerData> data;
    Event<> onDataUpdate;

    void Init() override;

    // Absent for a slot that is not occupied.
    Record<miner::MinerSlotData> GetMinerSlot(int index) const;
    bool IsSlotUnlock(int index) const { return index < data->slotcount(); }

    // `id` is the kind of run, a row of MinerConfig.
    void C2SSetMinerSlot(int id);
    void C2SReceiveMiner(int index);

private:
    void S2CUpdateMinerData(const miner::S2CUpdateMinerData& msg);
    void S2CReceiveMiner(const miner::S2CReceiveMiner& msg);
};

/*
 * Buys mining runs and collects them by request, while the slots themselves change only when the
 * server sends the mine's data again. A collected run answers with a box id, which opens the
 * reward panel.
 */
#include "game/models/ModelMiner.h"

#include "framework/ui/PanelManager.h"
#include "game/models/KeyedList.h"
#include "game/models/ModelPlayer.h"
#include "game/models/Requests.h"
#include "game/tables/MinerConfig.h"

void ModelMiner::Init() {
    Listen(&ModelMiner::S2CUpdateMinerData);
    Listen(&ModelMiner::S2CReceiveMiner);
}

Record<miner::MinerSlotData> ModelMiner::GetMinerSlot(int index) const { return KeyedList::At(data->slots(), index); }

void ModelMiner::C2SSetMinerSlot(int id) {
    // Runs in progress are counted against the slots owned: 2 runs in 3 slots pass, 3 in 3 are
    // refused.
    if (!data || !Require(data->slots_size() < data->slotcount(), Text::NoFreeMinerSlot)) return;
    const auto kind = MinerConfig::GetItem(id);
    if (!kind || !Require(ModelPlayer::inst().info->gold() >= kind->cost, Text::NeedMoreGold)) return;
    PlayPurchaseSound();
    Send<miner::C2SSetMinerSlot>(id);
}

void ModelMiner::C2SReceiveMiner(int index) {
    // An unoccupied slot has nothing to collect, so the request is dropped without a message.
    if (!GetMinerSlot(index)) return;
    Send<miner::C2SReceiveMiner>(index);
}

void ModelMiner::S2CUpdateMinerData(const miner::S2CUpdateMinerData& msg) {
    data = RecordIf(msg.has_data(), msg.data());
    onDataUpdate.Raise();
}

void ModelMiner::S2CReceiveMiner(const miner::S2CReceiveMiner& msg) {
    constexpr int kCount = 1;
    constexpr bool kIsRuneBox = true;
    PanelManager::inst().OpenPanel("PanelRuneBoxGet", {msg.boxid(), kCount, kIsRuneBox});
}

// The miner: a job is paid for and its chest collected. The messages carry no time, so a chest is ready at once.
#include "game/tables/MinerConfig.h"
#include "protocol/miner.pb.h"
#include "server/core/Economy.h"
#include "server/core/Events.h"
#include "server/core/Features.h"

namespace Server {
namespace {

constexpr int kSlots = 1;

// The slot count is set on the outgoing copy alone, so the stored data need not hold it.
void PushMiner(Session& session) {
    miner::S2CUpdateMinerData push;
    *push.mutable_data() = session.Read<miner::MinerData>();
    push.mutable_data()->set_slotcount(kSlots);
    session.Send(push);
}

void StartJob(Session& session, const miner::C2SSetMinerSlot& request) {
    const auto job = Require(MinerConfig::Find(request.id()), "no such job");
    // A job keeps its slot until its chest is collected, so with one slot a second job is refused
    // before any gold is spent.
    Require(session.Read<miner::MinerData>().slots_size() < kSlots, "no free slot");
    Spend(session, Currency::Gold, job->cost);
    session.Edit<miner::MinerData>().add_slots()->set_id(job->id);
    PushMiner(session);
}

void CollectChest(Session& session, const miner::C2SReceiveMiner& request) {
    auto& slots = *session.Edit<miner::MinerData>().mutable_slots();
    // The index comes from the client and is checked at both ends before it reaches the list.
    Require(request.index() >= 0 && request.index() < slots.size(), "the slot is empty");
    // The box id is read while the slot still exists, as the next line deletes the slot and with
    // it the job's id.
    const int boxId = MinerConfig::GetItem(slots[request.index()].id())->packid;
    slots.DeleteSubrange(request.index(), 1);
    GrantBox(session, boxId, 1);
    // Sent after the deletion, so the client sees the slot free again.
    PushMiner(session);

    session.Send<miner::S2CReceiveMiner>(boxId);
    session.Raise(ChestMined{boxId});
}

}  // namespace

void RegisterMiner(Features& features) {
    features.OnLoginAndReconnect(PushOrder::Progress, PushMiner);
    features.OnRequest(StartJob);
    features.OnRequest(CollectChest);
}

}  // namespace Server

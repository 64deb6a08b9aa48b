/*
 * Draws one miner slot from its record and, on a click, asks for the chest by the index that the
 * last Init stored. Init therefore has to run before a click can name the right slot.
 */
#include "game/ui/village/miner/UIViewMinerItem.h"

#include "game/models/ModelMiner.h"
#include "game/tables/GameConst.h"
#include "game/tables/MinerConfig.h"
#include "game/ui/common/icons/Reward.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"

void UIViewMinerItem::Init(const Record<miner::MinerSlotData>& data, bool isUnlock, int index) {
    _index = index;
    show->SetActive(bool(data));
    tips->SetActive(bool(data));
    idle->SetActive(!data && isUnlock);
    // An empty slot, or an id without a config row, gives no job, and imgChest then keeps the
    // picture it had.
    const auto job = data ? MinerConfig::GetItem(data->id()) : nullptr;
    if (job) Reward::OfItem(GameConst::ItemType::Pack, job->packid).Show(*imgChest, imgChest->node());
}

void UIViewMinerItem::OnClick() { ModelMiner::inst().C2SReceiveMiner(_index); }

void UIViewMinerItem::Describe(Schema& schema) const {
    BIND_FIELDS(show, tips, idle, imgChest);
    BIND_ACTIONS(OnClick);
}

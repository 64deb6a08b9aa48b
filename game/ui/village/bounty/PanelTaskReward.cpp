#include "game/ui/village/bounty/PanelTaskReward.h"

#include "game/core/AnimationPlayer.h"
#include "game/models/ModelTask.h"
#include "game/tables/GameConst.h"
#include "game/tables/MonsterConfig.h"
#include "game/ui/common/icons/Reward.h"
#include "game/ui/village/bounty/BountyRewardRow.h"
#include "platform/template/Schema.h"

void PanelTaskReward::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    ModelTask& model = ModelTask::inst();
    const auto reward = std::exchange(model.reward, nullptr);
    if (!reward) return OnClose();

    using GameConst::ItemType::Item;
    std::vector<BountyRewardRow::Entry> entries;
    const auto& bounties = model.data->taskadventures();
    if (reward->index() >= 0 && reward->index() < bounties.size()) {
        const task::TaskAdventure& bounty = bounties[reward->index()];
        if (const auto monster = MonsterConfig::GetItem(bounty.monsterid())) anim->Play(monster->anim);
        entries.push_back({BountyRewardRow::Pay(), bounty.reward().diamond()});
        entries.push_back({Reward::OfItem(Item, bounty.reward().itemid()), bounty.reward().count()});
    }
    entries.push_back({Reward::OfItem(Item, reward->itemid()), reward->itemcount()});
    rewardList->Show<BountyRewardRow>(entries, std::mem_fn(&BountyRewardRow::Init));
}

void PanelTaskReward::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(rewardList, anim);
}

// Claims a rank reward of the dungeon. Opened with [DungeonDailyReward or DungeonMonthReward].
#pragma once

#include "game/ui/adventure/campaigns/RewardClaimPanel.h"
#include "protocol/dungeon.pb.h"

class PanelDungeonRewardReceive : public RewardClaimPanel {
public:
    void OnOpen(const Params& param) override;

private:
    void RefreshDaily(const dungeon::DungeonDailyReward& reward);
    void RefreshMonth(const dungeon::DungeonMonthReward& reward);
};

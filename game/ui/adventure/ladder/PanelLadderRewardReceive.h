// Claims a rank reward of the ladder. Opened with [LadderDailyReward or LadderMonthReward].
#pragma once

#include "game/ui/adventure/campaigns/RewardClaimPanel.h"
#include "protocol/ladder.pb.h"

class PanelLadderRewardReceive : public RewardClaimPanel {
public:
    void OnOpen(const Params& param) override;

private:
    void RefreshDaily(const ladder::LadderDailyReward& reward);
    void RefreshMonth(const ladder::LadderMonthReward& reward);
};

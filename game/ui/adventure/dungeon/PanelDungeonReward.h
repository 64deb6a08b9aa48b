// What each place of the dungeon's ranking earns in a day and in a month.
#pragma once

#include "game/ui/adventure/campaigns/RankRewardPanel.h"

class PanelDungeonReward : public RankRewardPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<UIList> monthList;
};

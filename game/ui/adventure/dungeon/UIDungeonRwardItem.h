// One line of the dungeon's table of monthly rewards.
#pragma once

#include "game/tables/DungeonmonthConfig.h"
#include "game/ui/adventure/campaigns/RankRewardRow.h"

class Label;

class UIDungeonRwardItem : public RankRewardRow {
public:
    void Init(const DungeonmonthConfigItem& row);
    void showDiamond(const DungeonmonthConfigItem& row);
    void Describe(Schema& schema) const override;

private:
    Handle<Label> textDungeonDiamondCount, textDiamondCount, textBoxCount;
};

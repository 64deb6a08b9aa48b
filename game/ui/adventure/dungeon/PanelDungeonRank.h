// The dungeon's leaderboard. Opened with [S2CDungeonRank].
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class Label;

class PanelDungeonRank : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    // Its items need a RankRow, which OnOpen fills with place, name and diamonds.
    Handle<UIList> playerList;
    Handle<Label> selfRank;
};

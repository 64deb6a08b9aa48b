// The village's leaderboard. Opened with [S2CRequestRank].
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class Label;

class PanelRank : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<UIList> rankList;
    // The player's own standing, apart from the listed rows; the rank reads "-" when the board has
    // no self.
    Handle<Label> textSelfRank, textSelfScore;
};

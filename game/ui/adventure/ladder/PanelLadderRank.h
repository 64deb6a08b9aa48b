// The top of the ladder. Opened with [S2CLadderRank].
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class Label;

class PanelLadderRank : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<UIList> rankList;
    Handle<Label> textRank;
};

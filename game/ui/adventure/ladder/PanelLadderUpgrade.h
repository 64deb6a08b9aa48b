// Celebrates a climb on the ladder. Opened with [previous rank, new rank].
#pragma once

#include "framework/ui/UIPanel.h"

class Label;

class PanelLadderUpgrade : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<Label> textLast, textNow;
};

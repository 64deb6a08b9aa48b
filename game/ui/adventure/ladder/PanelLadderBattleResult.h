// How a ladder battle ended, and the way back to the ladder. Opened with [won].
#pragma once

#include "framework/ui/UIPanel.h"

class Button;

class PanelLadderBattleResult : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;

    Handle<Node> win, lose;
    Handle<Button> btnConfirm;
};

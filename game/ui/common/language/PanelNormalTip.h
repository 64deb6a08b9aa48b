// Asks whether to switch to a language, and does so. Takes {"en" or "zh"}.
#pragma once

#include <string>

#include "framework/ui/UIPanel.h"

class Label;

class PanelNormalTip : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void onConfirm();
    void Describe(Schema& schema) const override;

private:
    Handle<Label> tip;
    std::string lang;
};

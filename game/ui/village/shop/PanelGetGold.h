// Buys an amount of gold, chosen in steps, for diamonds.
#pragma once

#include "framework/ui/UIPanel.h"

class Label;

class PanelGetGold : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    static constexpr int MIN_GOLD = 10;

    void AddListeners() override;
    void Refresh();
    void OnStep(int gold);
    void OnBtnBuyClick();

    Handle<Label> textNumber, textDiamond;
    int _gold = MIN_GOLD;
};

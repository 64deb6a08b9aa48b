// The miner's house: pay for one of two digs, and take the chest that it turns up.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class Label;

class PanelMiner : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void AddListeners() override;
    void Refresh();
    void OnBtnSet101Click();
    void OnBtnSet102Click();

    Handle<UIList> minerList;
    Handle<Label> textCost101, textCost102;
};

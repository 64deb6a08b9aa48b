// Buys rune boxes for gold: which kind, how many, at what price.
#pragma once

#include "framework/ui/UIPanel.h"
#include "framework/ui/UISelectorList.h"
#include "game/tables/PackConfig.h"

class Label;

class PanelRuneBoxBuy : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void OnSelectBox(int index);
    void SetCount(int count);
    void OnBuyClick();

    Handle<UISelectorList> boxList;
    Handle<Label> textName, textCount, textDiamond;
    // A vector, so this class fixes no number of description labels.
    std::vector<Handle<Label>> textDesc;
    Handle<Button> btnSub, btnAdd, btnBuy;

    // Starts at one, so the panel has a nonzero quantity before SetCount is first called.
    int _count = 1;
    PackConfig::Row _cfg;
};

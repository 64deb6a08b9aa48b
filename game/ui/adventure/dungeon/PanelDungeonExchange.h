// The dungeon's exchange, with a tab for each of its two currencies.
#pragma once

#include "framework/ui/UIPanel.h"
#include "framework/ui/UISelectorList.h"

class Label;
class UIViewDungeonExchangeExpItem;

class PanelDungeonExchange : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void AddListeners() override;
    void RefreshCoin();
    // Must refill the page even for the tab already selected, since each data push calls it with
    // the current index.
    void OnSelectTag(int tag);
    void RefreshExp();
    void RefreshDiamond();

    Handle<Label> textExp, textDiamond;
    Handle<UISelectorList> tagList;
    Handle<UIList> expList, diamondList;
    // The offer at index 4, after the four cards of expList; hidden when there are no more than
    // four.
    Handle<UIViewDungeonExchangeExpItem> expItem;
    Handle<Node> expPage, diamondPage;
};

// The ladder's exchange.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class Label;

class PanelLadderExchange : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void AddListeners() override;
    // Redraws the goods and the coins together, both on opening and whenever the ladder data is
    // updated.
    void Refresh();

    Handle<UIList> itemList;
    Handle<Label> textCoin;
};

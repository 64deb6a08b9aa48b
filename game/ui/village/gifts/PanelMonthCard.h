// The month cards side by side.
#pragma once

#include "framework/ui/UIPanel.h"

class UIViewMonthCardItem;

class PanelMonthCard : public UIPanel {
public:
    void Describe(Schema& schema) const override;

private:
    void AddListeners() override;
    void RefreshItems();

    std::vector<Handle<UIViewMonthCardItem>> items;
};

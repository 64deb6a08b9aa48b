// Lists what the player has just been given. Takes {std::vector<ItemInfo>}.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class PanelItemGet : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<UIList> itemList;
};

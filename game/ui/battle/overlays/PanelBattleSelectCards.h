// The cards of which the player is to pick one. Takes {std::vector<int> of card ids}; it stays until the server has
// withdrawn the offer.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class PanelBattleSelectCards : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<UIList> contentList;
};

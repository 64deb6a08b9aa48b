// The run's deck at a tavern, where a card can be removed for coins.
#pragma once

#include "framework/ui/UIList.h"
#include "game/ui/adventure/cards/CellPanel.h"

class PanelCardDelete : public CellPanel {
public:
    void Describe(Schema& schema) const override;

private:
    void ShowCell(const adventure::AdventureInfo& run, const adventure::CellInfo& cell) override;
    void RemoveListeners() override;
    void Remove(int cardId, int price) const;

    Handle<Label> textCost;
    Handle<UIList> uiList;
};

// The run's cards at a blacksmith, where a click on one offers its upgrade.
#pragma once

#include "framework/ui/UIList.h"
#include "game/ui/adventure/cards/CellPanel.h"

class CardItem;

class PanelCardUpgrade : public CellPanel {
public:
    void Describe(Schema& schema) const override;

private:
    void ShowCell(const adventure::AdventureInfo& run, const adventure::CellInfo& cell) override;
    void ShowCard(CardItem& face, const adventure::CardInfo& card, int price, bool isEnough);
    static void Upgrade(int cellGuid, int cardId, bool isEnough);
    void OnMaskClick();

    Handle<UIList> uiList;
    Handle<Label> textCost;
};

// The cards that a cell offers, free or for coins.
#pragma once

#include "framework/ui/UIList.h"
#include "game/ui/adventure/cards/CellPanel.h"

class Image;

class PanelCardChoice : public CellPanel {
public:
    void Describe(Schema& schema) const override;

private:
    void ShowCell(const adventure::AdventureInfo& run, const adventure::CellInfo& cell) override;
    void OnItemClick(const adventure::CellCard& card) const;

    Handle<Image> typeImg;
    Handle<UIList> uiList;
};

// The base of the screens that a cell opens. They follow the run and close when their cell is gone.
#pragma once

#include "framework/ui/UIPanel.h"
#include "protocol/adventure.pb.h"

class Label;

class CellPanel : public UIPanel {
public:
    // Takes the cell's guid.
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

protected:
    virtual void ShowCell(const adventure::AdventureInfo& run, const adventure::CellInfo& cell) = 0;
    void AddListeners() override;

    int _cellGuid = 0;

private:
    void Refresh();
    void OnCloseClick();

    Handle<Label> textTitle;
    Handle<Label> textCoin;  // the popup hides the map's
};

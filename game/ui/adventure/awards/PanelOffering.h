// The altar: a roulette over the unlocked offerings that stops on the one the server drew.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class Label;
class UIViewOfferingItem;

class PanelOffering : public UIPanel {
public:
    // Takes the offering's id.
    void OnOpen(const Params& param) override;
    void OnClose() override;
    void Describe(Schema& schema) const override;

private:
    Routine Roulette(int offeringId);
    void ShowResult(int offeringId);
    void Highlight(Handle<UIViewOfferingItem> item);

    Handle<UIList> itemList;
    Handle<Node> finish;
    Handle<Label> textOffering;
    std::vector<Handle<UIViewOfferingItem>> _animList;
    Handle<UIViewOfferingItem> _current;
};

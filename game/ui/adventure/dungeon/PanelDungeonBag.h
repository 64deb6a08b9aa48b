// The cards bought in the dungeon, which join the deck of whoever goes down.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class PanelDungeonBag : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<UIList> cardList;
    Handle<Node> empty;
};

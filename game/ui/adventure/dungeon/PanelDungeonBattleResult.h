// What a won dungeon battle has earned. Closing it leads back to the dungeon.
#pragma once

#include "framework/ui/UIPanel.h"

class Label;

class PanelDungeonBattleResult : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void OnClose() override;
    void Describe(Schema& schema) const override;

private:
    Handle<Label> textDiamond, textExp;
};

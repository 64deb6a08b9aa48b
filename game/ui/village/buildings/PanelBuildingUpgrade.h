// The next level's gain and price of a village building. Opened with [the building's id].
#pragma once

#include "framework/ui/UIPanel.h"
#include "game/tables/BuildingConfig.h"

class Button;
class Label;

class PanelBuildingUpgrade : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void AddListeners() override;
    void ShowNextLevel(const BuildingConfigItem& row, int level);
    void OnBtnUpgradeClick();

    Handle<Label> textLevels, textGold, textDesc1, textDesc2, textCost;
    Handle<Button> btnUpgrade;
    int _id = 0;
};

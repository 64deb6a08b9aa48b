// One cell of the row. Selecting it shows its tip, its options and the screen that belongs to it.
#pragma once

#include "framework/ui/UIList.h"
#include "game/tables/ACardConfig.h"
#include "game/tables/OptionsConfig.h"
#include "game/ui/adventure/map/UIViewAdventureCellPreview.h"

class Toggle;

class PanelAdventureMainCellItem : public UIViewAdventureCellPreview {
public:
    Handle<Node> coinPos;
    Handle<Toggle> toggle;
    bool isSelect = false;

    void Refresh(const adventure::CellInfo& info);
    void Select(bool isOn);
    const adventure::CellInfo& GetInfo() const { return _info; }

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

private:
    void ShowUses();
    void ReportSelection() const;
    void ShowMonsterTip(bool show) const;
    void BindOption(int index, Node& item);
    void OnOptionClick(int index, const OptionsConfigItem& option) const;
    // Null for a cell that has none.
    const char* SideScreen() const;
    void OpenSideScreen();

    Handle<Node> firstMeet, btnReopen;
    Handle<UIList> useCountList, optionList;
    adventure::CellInfo _info;
    ACardConfig::Row _cfg;
};

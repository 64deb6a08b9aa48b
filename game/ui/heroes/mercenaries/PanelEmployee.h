// The mercenaries: hires and trains them or, opened with [std::function<void(int mercenaryId)>], picks one.
#pragma once

#include "framework/ui/UIPanel.h"
#include "framework/ui/UISelectorList.h"
#include "game/tables/MercenaryConfig.h"

class Image;
class Label;

class PanelEmployee : public UIPanel {
public:
    using Choice = std::function<void(int mercenaryId)>;

    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void AddListeners() override;
    void RefreshList();
    void OnSelectEmployee(int index);
    // A null row, or a mercenary not hired, shows the hint in place of the details.
    void RefreshEmployee(const MercenaryConfig::Row& row);
    // Needs a row that is not null, and the level the player's mercenary has now.
    void ShowDetail(const MercenaryConfig::Row& row, int level);
    void OnSureClick();
    void OnUpgradeClick();

    Handle<UISelectorList> employeeList;
    Handle<Node> detail, detailHint, select, upgrade, upgradeCost, costIcon;
    Handle<Label> textName, textCost, textLevel, textDesc, textUpgradeCost;
    Handle<Image> icon;
    Handle<Button> btnAlone, btnSure, btnUpgrade;

    // Empty when the panel was opened to train; whether it is set decides which of `select` and
    // `upgrade` is shown.
    Choice _selectCallback;
    int _curSelect = 0;  // a mercenary's id
    // A position in MercenaryConfig::list(), not an id; -1 while no row is chosen. It outlives a
    // rebuild of the list, so the choice can be restored.
    int _curSelectIndex = -1;
};

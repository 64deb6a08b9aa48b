/*
 * Lists the mercenaries and shows the details of the chosen one, in one of two modes fixed at
 * opening: with a callback the panel picks a mercenary, without one it trains them. A click in the
 * list goes through OnSelectEmployee to RefreshEmployee, which sets `_curSelect`, the id that the
 * confirm and upgrade buttons act on. The model's onEmployeeUpdate event rebuilds the list and
 * selects the remembered row again.
 */
#include "game/ui/heroes/mercenaries/PanelEmployee.h"

#include <sstream>

#include "game/models/ModelPlayer.h"
#include "game/tables/Text.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/tips/Tip.h"
#include "game/ui/heroes/mercenaries/MercenaryCard.h"
#include "game/ui/heroes/mercenaries/UIEmployeeItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

// Splits one text into title and body: the first line that is not blank and the next such line.
// `std::ws` drops blank lines and indentation before each, so "\n  Coins\n\n  For training" gives
// "Coins" and "For training". Further lines are ignored, and a missing one leaves its string
// empty.
Tip CoinTip() {
    std::istringstream lines(Text::Get(Text::MercenaryCostTip));
    std::string title, body;
    std::getline(lines >> std::ws, title);
    std::getline(lines >> std::ws, body);
    return Tip::Simple(title, body);
}

}  // namespace

void PanelEmployee::OnCreate() {
    UIPanel::OnCreate();
    employeeList->SetSelectAction([this](int index) { OnSelectEmployee(index); });
    btnSure->onClick.Subscribe(this, &PanelEmployee::OnSureClick);
    btnUpgrade->onClick.Subscribe(this, &PanelEmployee::OnUpgradeClick);
    SetTip(*costIcon, CoinTip());
}

void PanelEmployee::AddListeners() {
    ModelPlayer::inst().onEmployeeUpdate.Subscribe(this, &PanelEmployee::RefreshList);
}

void PanelEmployee::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    _selectCallback = param.empty() ? Choice() : param.Get<Choice>(0);
    // Reset before RefreshList, which would otherwise select the row of the previous opening
    // again.
    _curSelectIndex = -1;
    RefreshList();
    RefreshEmployee(nullptr);
}

void PanelEmployee::RefreshList() {
    employeeList->Show<UIEmployeeItem>(MercenaryConfig::list(),
                                       [](UIEmployeeItem& item, const auto& row) { item.Init(row->id); });
    employeeList->SelectIndex(_curSelectIndex);
}

void PanelEmployee::OnSelectEmployee(int index) {
    _curSelectIndex = index;
    // The index is a position in the same table that RefreshList shows, so both must go on using
    // the same list in the same order.
    RefreshEmployee(MercenaryConfig::list()[index]);
}

// Takes a null row for no choice. `_curSelect` becomes nonzero only for a hired mercenary, so
// neither button can act on one who is merely listed.
void PanelEmployee::RefreshEmployee(const MercenaryConfig::Row& row) {
    const auto hired = row ? ModelPlayer::inst().GetEmployeeInfo(row->id) : nullptr;
    _curSelect = hired ? row->id : 0;
    detail->SetActive(bool(hired));
    detailHint->SetActive(!hired);
    btnSure->SetActive(bool(hired));
    btnAlone->SetActive(!hired);
    select->SetActive(bool(_selectCallback));
    upgrade->SetActive(!_selectCallback);
    if (hired) ShowDetail(row, hired->level());
}

void PanelEmployee::ShowDetail(const MercenaryConfig::Row& row, int level) {
    textName->SetText(MercenaryName(row, level));
    icon->SetSprite(row->picture);
    textDesc->SetText(MercenaryText(row, level));
    textCost->SetText(row->price);
    textLevel->SetText(LevelText(level));
    textUpgradeCost->SetText(Format("{0}/{1}", ModelPlayer::inst().info->employeecoin(), row->upgradeCost));

    // The row has one card per level, so the number of cards is the highest level: with 3 cards,
    // level 2 can still grow and level 3 cannot.
    const bool canGrow = level < std::ssize(row->card);
    upgradeCost->SetActive(canGrow);
    btnUpgrade->SetUsable(canGrow);
}

void PanelEmployee::OnSureClick() {
    // The model is asked again at the click, which also turns away id 0, when nothing is chosen.
    if (_selectCallback && ModelPlayer::inst().GetEmployeeInfo(_curSelect)) _selectCallback(_curSelect);
    // The callback is free to destroy this panel, so it is closed only if it still exists.
    if (alive()) OnClose();
}

void PanelEmployee::OnUpgradeClick() {
    if (_curSelect != 0) ModelPlayer::inst().C2SUpgradeEmployee(_curSelect);  // 0: no mercenary is chosen
}

void PanelEmployee::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(employeeList, detail, detailHint, select, upgrade, upgradeCost, costIcon, textName, textCost, textLevel,
                textDesc, textUpgradeCost, icon, btnAlone, btnSure, btnUpgrade);
}

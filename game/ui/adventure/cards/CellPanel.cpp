/*
 * Ties a screen to one cell of the run. Refresh runs on opening and on each update of the run; it
 * finds the cell again by its guid, writes the title and the coins, and leaves the rest to the
 * subclass's ShowCell.
 */
#include "game/ui/adventure/cards/CellPanel.h"

#include "game/models/ModelAdventure.h"
#include "game/models/ModelGuide.h"
#include "game/tables/ACardConfig.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void CellPanel::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    // Has to be set before Refresh, which searches by it.
    _cellGuid = param.Get<int>(0);
    Refresh();
}

void CellPanel::AddListeners() { ModelAdventure::inst().onUpdateInfo.Subscribe(this, &CellPanel::Refresh); }

void CellPanel::Refresh() {
    const auto run = ModelAdventure::inst().adventureInfo;
    const auto cell = std::ranges::find(run->cellinfos(), _cellGuid, &adventure::CellInfo::guid);
    // ShowCell is not reached without a cell, so overrides need not check for one.
    if (cell == run->cellinfos().end()) return OnClose();
    const auto kind = ACardConfig::GetItem(cell->cellid());
    textTitle->SetText(kind ? kind->hint : "");
    textCoin->SetText(run->coin());
    ShowCell(*run, *cell);
}

void CellPanel::OnCloseClick() {
    ModelGuide::inst().ReportTargetUsed();
    OnClose();
}

void CellPanel::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(textTitle, textCoin);
    BIND_ACTIONS(OnCloseClick);
}

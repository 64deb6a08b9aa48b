/*
 * Looks up an adventure area by parameter 1 and writes its row into the popup, or closes the popup
 * if there is no such row.
 */
#include "game/ui/common/tips/PanelTipsAdventure.h"

#include "game/tables/AdvanAreaConfig.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void PanelTipsAdventure::OnOpen(const Params& param) {
    PanelTipsBase::OnOpen(param);
    const auto area = AdvanAreaConfig::GetItem(param.Get<int>(1));
    if (!area) return OnClose();
    textName->SetText(area->name);
    // textDepth shows levelAmount and textCorrupt shows lifeRate, both passed on without a prefix.
    textDepth->SetText(area->levelAmount);
    textCorrupt->SetText(area->lifeRate);
}

void PanelTipsAdventure::Describe(Schema& schema) const {
    PanelTipsBase::Describe(schema);
    BIND_FIELDS(textName, textDepth, textCorrupt);
}

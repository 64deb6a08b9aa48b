/*
 * Shows two ranks as text from LadderRankText: parameter 0 goes to textLast and parameter 1 to
 * textNow, so the caller's order matters.
 */
#include "game/ui/adventure/ladder/PanelLadderUpgrade.h"

#include "game/ui/adventure/campaigns/RankTexts.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void PanelLadderUpgrade::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    textLast->SetText(LadderRankText(param.Get<int>(0)));
    textNow->SetText(LadderRankText(param.Get<int>(1)));
}

void PanelLadderUpgrade::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(textLast, textNow);
}

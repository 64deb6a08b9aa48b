/*
 * Writes the season's period when the panel opens, and binds the list that the header's
 * ShowDailyRewards fills.
 */
#include "game/ui/adventure/campaigns/RankRewardPanel.h"

#include "game/ui/adventure/campaigns/RankTexts.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void RankRewardPanel::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    textTime->SetText(SeasonText());
}

void RankRewardPanel::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(textRank, textTime, dailyList);
}

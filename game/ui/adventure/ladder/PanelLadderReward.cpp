/*
 * Shows the player's own rank beside two reward tables, daily and monthly. The daily one is drawn
 * by the base panel from its config, the monthly one here, row by row.
 */
#include "game/ui/adventure/ladder/PanelLadderReward.h"

#include "game/tables/PvpdailyConfig.h"
#include "game/tables/PvpmonthConfig.h"
#include "game/ui/adventure/campaigns/RankRewardRow.h"
#include "game/ui/adventure/campaigns/RankTexts.h"
#include "platform/base/Format.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

namespace {

// After ladder coins and mercenary coins.
constexpr size_t kDiamonds = 2;

void ShowMonthReward(RankRewardRow& item, const PvpmonthConfig::Row& row) {
    std::vector<std::string> amounts;
    // The size before each push is the index of the amount. Of 100, 20 and 5, the first two become
    // plain text and the third goes through MonthlyPrize::Amount.
    for (int amount : row->reward)
        amounts.push_back(amounts.size() == kDiamonds ? MonthlyPrize::Amount(amount) : ToText(amount));
    item.Init(row->rank, amounts);
}

}  // namespace

void PanelLadderReward::OnOpen(const Params& param) {
    RankRewardPanel::OnOpen(param);
    textRank->SetText(OwnLadderRank());
    ShowDailyRewards<PvpdailyConfig>();
    totalList->Show<RankRewardRow>(PvpmonthConfig::list(), ShowMonthReward);
}

void PanelLadderReward::Describe(Schema& schema) const {
    RankRewardPanel::Describe(schema);
    BIND_FIELDS(totalList);
}

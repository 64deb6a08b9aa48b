/*
 * Shows two reward tables together with the player's own rank: the daily one goes through the
 * inherited ShowDailyRewards, the monthly one is built here. A monthly line needs both Init and
 * showDiamond, because only the latter sets its diamond count.
 */
#include "game/ui/adventure/dungeon/PanelDungeonReward.h"

#include "game/tables/DungeondailyConfig.h"
#include "game/tables/DungeonmonthConfig.h"
#include "game/ui/adventure/campaigns/RankTexts.h"
#include "game/ui/adventure/dungeon/UIDungeonRwardItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void PanelDungeonReward::OnOpen(const Params& param) {
    RankRewardPanel::OnOpen(param);
    textRank->SetText(OwnDungeonRank());
    ShowDailyRewards<DungeondailyConfig>();
    monthList->Show<UIDungeonRwardItem>(DungeonmonthConfig::list(), [](UIDungeonRwardItem& item, const auto& row) {
        item.Init(*row);
        item.showDiamond(*row);
    });
}

void PanelDungeonReward::Describe(Schema& schema) const {
    RankRewardPanel::Describe(schema);
    BIND_FIELDS(monthList);
}

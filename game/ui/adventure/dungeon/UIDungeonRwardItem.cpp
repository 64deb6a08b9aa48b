/*
 * Fills one monthly line from a table row: reward[0] gives the dungeon diamonds, reward[1] the
 * diamonds, and the box count is fixed at 1. A missing amount leaves its label blank.
 */
#include "game/ui/adventure/dungeon/UIDungeonRwardItem.h"

#include "game/ui/adventure/campaigns/RankTexts.h"
#include "platform/base/Format.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void UIDungeonRwardItem::Init(const DungeonmonthConfigItem& row) {
    // The base row gets an empty list, since the amounts go into this row's own labels.
    RankRewardRow::Init(row.rank, {});
    textDungeonDiamondCount->SetText(row.reward.empty() ? "" : ToText(row.reward[0]));
    textBoxCount->SetText(1);
}

void UIDungeonRwardItem::showDiamond(const DungeonmonthConfigItem& row) {
    textDiamondCount->SetText(row.reward.size() > 1 ? MonthlyPrize::Amount(row.reward[1]) : "");
}

void UIDungeonRwardItem::Describe(Schema& schema) const {
    RankRewardRow::Describe(schema);
    BIND_FIELDS(textDungeonDiamondCount, textDiamondCount, textBoxCount);
}

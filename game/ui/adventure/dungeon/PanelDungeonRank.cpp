/*
 * Lists the players in the order in which the message holds them, without sorting, so the first
 * entry becomes place 1. The player's own rank comes from OwnDungeonRank instead of the message,
 * so it does not depend on a row of theirs.
 */
#include "game/ui/adventure/dungeon/PanelDungeonRank.h"

#include "game/models/ModelDungeon.h"
#include "game/ui/adventure/campaigns/RankRow.h"
#include "game/ui/adventure/campaigns/RankTexts.h"
#include "platform/base/Format.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void PanelDungeonRank::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    const auto& ranks = param.Get<dungeon::S2CDungeonRank>(0).ranks();
    playerList->Foreach<RankRow>(ranks.size(), [&](int index, RankRow& row) {
        row.Init(index + 1, ranks[index].name(), ToText(ranks[index].diamond()));
    });
    selfRank->SetText(OwnDungeonRank());
}

void PanelDungeonRank::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(playerList, selfRank);
}

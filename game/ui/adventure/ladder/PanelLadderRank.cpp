/*
 * Lists the players of the ranking it is given, with the player's own rank below its own label.
 */
#include "game/ui/adventure/ladder/PanelLadderRank.h"

#include "game/models/ModelLadder.h"
#include "game/tables/PvprobotConfig.h"
#include "game/ui/adventure/campaigns/RankRow.h"
#include "game/ui/adventure/campaigns/RankTexts.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

namespace {

// A robot is named by its row in the robot table, not by the message; without a row its name is
// empty.
std::string NameOf(const ladder::LadderPlayer& player) {
    if (!player.isrobot()) return player.name();
    const auto robot = PvprobotConfig::GetItem(player.robotid());
    return robot ? robot->name : "";
}

}  // namespace

void PanelLadderRank::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    const auto& players = param.Get<ladder::S2CLadderRank>(0).players();
    // The place comes from the order of the message alone: entry 0 is shown as rank 1, so the
    // players must arrive sorted.
    rankList->Foreach<RankRow>(players.size(),
                               [&](int index, RankRow& row) { row.Init(index + 1, NameOf(players[index])); });
    textRank->SetText(OwnLadderRank());
}

void PanelLadderRank::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(rankList, textRank);
}

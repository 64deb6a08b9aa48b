/*
 * Fills the leaderboard once, on opening, from the message passed in; it requests nothing itself.
 */
#include "game/ui/adventure/ladder/PanelRank.h"

#include "game/ui/adventure/campaigns/RankRow.h"
#include "platform/base/Format.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"
#include "protocol/rank.pb.h"

void PanelRank::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    const auto& board = param.Get<rank::S2CRequestRank>(0);
    rankList->Foreach<RankRow>(board.top10_size(), [&](int index, RankRow& row) {
        // The shown rank is the place in the list plus one, so entry 0 reads as rank 1.
        row.Init(index + 1, board.top10(index).name(), ToText(board.top10(index).score()));
    });
    // Without an entry of their own the player gets a dash instead of a default rank.
    textSelfRank->SetText(board.has_self() ? ToText(board.self().rank()) : "-");
    textSelfScore->SetText(board.self().score());
}

void PanelRank::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(rankList, textSelfRank, textSelfScore);
}

/*
 * Passes id, count and click callback to the token widget, then takes the name from the token
 * table, leaving it blank for an id without a row.
 */
#include "game/ui/battle/bench/ViewBattleTestTokenItem.h"

#include "game/tables/TokenConfig.h"
#include "game/ui/battle/widgets/ViewBattleToken.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void ViewBattleTestTokenItem::Init(int tokenId, int count, std::function<void(int)> onClick) {
    token->Init(tokenId, count, std::move(onClick));
    const auto row = TokenConfig::GetItem(tokenId);
    textName->SetText(row ? row->name : "");
}

void ViewBattleTestTokenItem::Describe(Schema& schema) const { BIND_FIELDS(textName, token); }

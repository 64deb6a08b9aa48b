/*
 * Fills one row of the token list from the token's table row, leaving the row untouched when the
 * id is unknown.
 */
#include "game/ui/battle/widgets/BuffItem.h"

#include "game/tables/Text.h"
#include "game/tables/TokenTexts.h"
#include "game/ui/battle/widgets/ViewBattleToken.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void BuffItem::Init(int tokenId, int count) {
    const auto row = TokenConfig::GetItem(tokenId);
    if (!row) return;
    token->Init(tokenId, count);
    // The name line below already writes the count.
    token->textCount->SetActive(false);
    // A count of 3 ends the name in x3; at 0 or less the shorter format is used and the count
    // argument goes unused.
    Text_Name->SetText(Format(count > 0 ? "<color=#{0}>[{1}] x{2}</color>" : "<color=#{0}>[{1}]</color>",
                              TokenColor(*row), row->name, count));
    Text_Describe->SetText(TokenDesc(*row));
    Text_isFeature->SetText(Text::Get(row->isFeature == 1 ? Text::TokenIsFeature : Text::TokenIsStatus));
}

void BuffItem::Describe(Schema& schema) const { BIND_FIELDS(token, Text_isFeature, Text_Name, Text_Describe); }

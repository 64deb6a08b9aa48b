/*
 * Makes an item for each offered card id and passes the picked id on to the battle model.
 */
#include "game/ui/battle/overlays/PanelBattleSelectCards.h"

#include "game/models/ModelBattle.h"
#include "game/ui/battle/overlays/CardSelectItem.h"
#include "platform/template/Schema.h"

void PanelBattleSelectCards::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    contentList->Show<CardSelectItem>(param.Get<std::vector<int>>(0), [](CardSelectItem& item, int cardId) {
        // The inner callback captures nothing, so the item can keep it without depending on this
        // panel.
        item.Init(cardId, [](int picked) { ModelBattle::inst().C2SBattleSelectCards(picked); });
    });
}

void PanelBattleSelectCards::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(contentList);
}

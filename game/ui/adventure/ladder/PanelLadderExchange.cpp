/*
 * Lists the goods on offer and the player's ladder coins. Refresh draws both from the model on
 * opening and again on each ladder update, so the two stay in step.
 */
#include "game/ui/adventure/ladder/PanelLadderExchange.h"

#include "game/models/ModelLadder.h"
#include "game/ui/adventure/ladder/UIVIewLadderExchangeItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void PanelLadderExchange::AddListeners() {
    ModelLadder::inst().onLadderUpdate.Subscribe(this, &PanelLadderExchange::Refresh);
}

void PanelLadderExchange::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    Refresh();
}

void PanelLadderExchange::Refresh() {
    const ladder::LadderData& data = *ModelLadder::inst().data;
    // Rewards beyond kPerPage are not shown, and a shorter list gets only as many items as it has
    // rewards.
    itemList->Foreach<UIVIewLadderExchangeItem>(std::min(data.rewards_size(), ExchangeGood::kPerPage),
                                                [&](int index, auto& item) { item.Init(data.rewards(index)); });
    textCoin->SetText(data.coin());
}

void PanelLadderExchange::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(itemList, textCoin);
}

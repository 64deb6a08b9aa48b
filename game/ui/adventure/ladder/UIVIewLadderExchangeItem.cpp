/*
 * Shows one exchange offer and sends its id to the model when the button is clicked.
 */
#include "game/ui/adventure/ladder/UIVIewLadderExchangeItem.h"

#include "game/models/ModelLadder.h"
#include "game/tables/PvprewardConfig.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

void UIVIewLadderExchangeItem::OnCreate() {
    // Reads _reward at click time, so this one subscription serves whichever offer Init stored
    // last.
    btnExchange->onClick.Subscribe(this, [this] { ModelLadder::inst().C2SLadderExchange(_reward.id()); });
}

void UIVIewLadderExchangeItem::Init(const ladder::LadderReward& reward) {
    _reward = reward;
    const auto good = PvprewardConfig::GetItem(reward.id());
    ShowGood(good, reward.value(), ModelLadder::inst().data->coin());
    // An id without a table row hides the mark.
    imageRepeated->SetActive(good && good->canrepeat == 1);
}

void UIVIewLadderExchangeItem::Describe(Schema& schema) const {
    ExchangeGood::Describe(schema);
    BIND_FIELDS(imageRepeated, btnExchange);
}

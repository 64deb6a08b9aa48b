/*
 * Keeps the number of purchases so far in _purchases, from which both the price and the check at
 * the click are worked out. ShowCost is the one place that sets it, on opening from the parameter
 * and afterwards from each data push. A click only sends the request; the new count comes back as
 * a push.
 */
#include "game/ui/adventure/dungeon/PanelDungeonBuyChallengeTimes.h"

#include "game/core/ModelMessage.h"
#include "game/models/ModelDungeon.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/CampaignPrice.h"
#include "game/tables/Text.h"
#include "game/ui/common/Labels.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void PanelDungeonBuyChallengeTimes::OnCreate() {
    UIPanel::OnCreate();
    btnBuy->onClick.Subscribe(this, &PanelDungeonBuyChallengeTimes::OnBuyClick);
}

// The popup stays open after a purchase; unless it follows each push it would go on asking the price just paid.
void PanelDungeonBuyChallengeTimes::AddListeners() {
    ModelDungeon::inst().onDataUpdate.Subscribe(this,
                                                [this] { ShowCost(ModelDungeon::inst().data->buychallengetimes()); });
}

void PanelDungeonBuyChallengeTimes::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    ShowCost(param.Get<int>(0));
}

void PanelDungeonBuyChallengeTimes::ShowCost(int purchases) {
    _purchases = purchases;
    // If the limit were 5, a count of 4 would still show the offer and a count of 5 the sold-out
    // node.
    const bool isSold = purchases < CampaignPrice::kMaxBoughtChallenges;
    offer->SetActive(isSold);
    soldOut->SetActive(!isSold);
    ShowPrice(*costCoin, CampaignPrice::NextChallenge(purchases), ModelPlayer::inst().info->gold());
}

// The test decides only about the toast; the request goes out either way, and the server has the
// last word.
void PanelDungeonBuyChallengeTimes::OnBuyClick() {
    // The server refuses without a word.
    if (_purchases < CampaignPrice::kMaxBoughtChallenges &&
        ModelPlayer::inst().info->gold() < CampaignPrice::NextChallenge(_purchases))
        ShowToast(Text::NotEnoughGold);
    ModelDungeon::inst().C2SDungeonBuyChallengeTimes();
}

void PanelDungeonBuyChallengeTimes::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(btnBuy, costCoin, offer, soldOut);
}

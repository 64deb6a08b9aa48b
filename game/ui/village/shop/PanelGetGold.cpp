/*
 * Lets the player step an amount of gold up or down and shows its price in diamonds. Each opening
 * starts again at the minimum, and a change of the purse redraws the price.
 */
#include "game/ui/village/shop/PanelGetGold.h"

#include "game/models/ModelPlayer.h"
#include "game/tables/ShopPrice.h"
#include "game/ui/common/Labels.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void PanelGetGold::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    _gold = MIN_GOLD;
    Refresh();
}

void PanelGetGold::AddListeners() { ModelPlayer::inst().onCoinUpdate.Subscribe(this, &PanelGetGold::Refresh); }

void PanelGetGold::Refresh() {
    textNumber->SetText(_gold);
    ShowPrice(*textDiamond, _gold / kGoldPerDiamond, ModelPlayer::inst().info->diamond());
}

void PanelGetGold::OnStep(int gold) {
    constexpr int kMaxGold = 1'000'000'000;  // keeps the sum within an int
    // Steps may be negative: 10 with a step of -100 gives -90 and is raised back to 10. From the
    // upper limit, a step of up to 1,147,483,647 still fits a 32-bit int.
    _gold = std::clamp(_gold + gold, MIN_GOLD, kMaxGold);
    Refresh();
}

void PanelGetGold::OnBtnBuyClick() { ModelPlayer::inst().C2SBuyGold(_gold); }

void PanelGetGold::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(textNumber, textDiamond);
    BIND_ACTIONS(OnStep, OnBtnBuyClick);
}

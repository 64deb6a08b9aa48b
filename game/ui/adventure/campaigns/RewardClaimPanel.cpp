/*
 * Fills the popup with a period, a rank and the prizes, and ties its confirm button to the
 * caller's claim.
 */
#include "game/ui/adventure/campaigns/RewardClaimPanel.h"

#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void RewardClaimPanel::Offer(Period period, int rank, const std::vector<Prize>& prizes, std::function<void()> claim) {
    daily->SetActive(period == Period::Day);
    month->SetActive(period == Period::Month);
    textRank->SetText(rank);
    list->Refresh(static_cast<int>(prizes.size()), [&](int index, Node& item) {
        item.GetInChildren<Image>()->SetSprite(prizes[index].picture);
        item.GetInChildren<Label>()->SetText(prizes[index].count);
    });
    // Without this a second Offer would leave the earlier claim subscribed, and one click would
    // run both.
    btnConfirm->onClick.Clear();
    btnConfirm->onClick.Subscribe(this, [this, claim = std::move(claim)] {
        claim();
        // The claim may itself end this popup, so it is tested before it is closed.
        if (alive()) OnClose();
    });
}

void RewardClaimPanel::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(daily, month, textRank, list, btnConfirm);
}

/*
 * Writes a line's places and amounts into its labels, and sets the prize picture once, on
 * creation, where the layout has one.
 */
#include "game/ui/adventure/campaigns/RankRewardRow.h"

#include "game/ui/adventure/campaigns/RankTexts.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void RankRewardRow::OnCreate() {
    if (dimaImg) dimaImg->SetSprite(MonthlyPrize::Icon());
}

void RankRewardRow::Init(const std::vector<int>& places, const std::vector<std::string>& amounts) {
    textPlaces->SetText(PlacesText(places));
    // The loop runs over the labels, so three amounts in two labels show only the first two.
    for (size_t i = 0; i < textAmounts.size(); ++i) textAmounts[i]->SetText(i < amounts.size() ? amounts[i] : "");
}

void RankRewardRow::Describe(Schema& schema) const {
    BIND_FIELDS(textPlaces);
    BIND_OPTIONAL_FIELDS(textAmounts, dimaImg);
}

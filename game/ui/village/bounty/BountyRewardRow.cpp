#include "game/ui/village/bounty/BountyRewardRow.h"

#include "game/tables/GameConst.h"
#include "game/tables/Text.h"
#include "game/ui/common/Labels.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kTextPaidInDiamonds = 3075;

}  // namespace

Reward BountyRewardRow::Pay() {
    return {CoinSpritePath(GameConst::Coin::Diamond), Tip::String(Text::Get(kTextPaidInDiamonds))};
}

void BountyRewardRow::Init(const Entry& entry) {
    entry.reward.Show(*icon, node());
    textCount->SetText(CountText(entry.count));
}

void BountyRewardRow::Describe(Schema& schema) const { BIND_FIELDS(icon, textCount); }

#include "game/ui/village/bounty/BountyRewardRow.h"

#include "game/tables/GameConst.h"
#include "game/tables/Text.h"
#include "game/ui/common/Labels.h"
#include "platform/storage/Application.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kTextPaidInDiamonds = 3075, kTextPaidInGold = 3183;

}  // namespace

Reward BountyRewardRow::Pay() {
    const bool isMobile = Application::isMobile();
    const int coin = isMobile ? GameConst::Coin::Diamond : GameConst::Coin::Gold;
    return {CoinSpritePath(coin), Tip::String(Text::Get(isMobile ? kTextPaidInDiamonds : kTextPaidInGold))};
}

void BountyRewardRow::Init(const Entry& entry) {
    entry.reward.Show(*icon, node());
    textCount->SetText(CountText(entry.count));
}

void BountyRewardRow::Describe(Schema& schema) const { BIND_FIELDS(icon, textCount); }

/*
 * Opens the claim dialog for a daily or a monthly reward, whichever message the caller passed, and
 * hands its rank, prizes and matching request to Offer.
 */
#include "game/ui/adventure/ladder/PanelLadderRewardReceive.h"

#include "game/models/ModelLadder.h"
#include "game/tables/GameConst.h"
#include "game/tables/PvpmonthConfig.h"
#include "game/ui/common/icons/Reward.h"

namespace {

constexpr const char* kCoinIcon = "UI/Sprites/Tianti/tiantiHZ.png";

}  // namespace

void PanelLadderRewardReceive::OnOpen(const Params& param) {
    RewardClaimPanel::OnOpen(param);
    // Find serves as a type test: the kind of message at index 0 decides which refresh runs.
    if (const auto* reward = param.Find<ladder::LadderDailyReward>(0)) RefreshDaily(*reward);
    if (const auto* reward = param.Find<ladder::LadderMonthReward>(0)) RefreshMonth(*reward);
}

void PanelLadderRewardReceive::RefreshDaily(const ladder::LadderDailyReward& reward) {
    Offer(Period::Day, reward.rank(), {{kCoinIcon, reward.coin()}},
          [] { ModelLadder::inst().C2SReceiveLadderDaily(); });
}

void PanelLadderRewardReceive::RefreshMonth(const ladder::LadderMonthReward& reward) {
    std::vector<Prize> prizes{
        {kCoinIcon}, {CoinSpritePath(GameConst::Coin::MercenaryCoin)}, {CoinSpritePath(GameConst::Coin::Diamond)}};
    const auto row = PvpmonthConfig::GetItem(reward.id());
    // The icon order above must match the order of the row's reward column. A row with two amounts
    // drops the diamond; without a row no prizes remain, so the loop never touches a null row.
    prizes.resize(row ? std::min(prizes.size(), row->reward.size()) : 0);
    for (size_t i = 0; i < prizes.size(); ++i) prizes[i].count = row->reward[i];
    Offer(Period::Month, reward.rank(), prizes, [] { ModelLadder::inst().C2SReceiveLadderMonth(); });
}

/*
 * Turns one dungeon reward into an Offer of the base class: a period, a rank, the prizes and the
 * request that claims them. The type of the first parameter decides between the day's and the
 * month's reward.
 */
#include "game/ui/adventure/dungeon/PanelDungeonRewardReceive.h"

#include "game/models/ModelDungeon.h"
#include "game/tables/GameConst.h"
#include "game/tables/PackConfig.h"
#include "game/ui/common/icons/Reward.h"

namespace {

constexpr const char* kExpIcon = "UI/Sprites/Dilao/jy.png";
constexpr const char* kDungeonDiamondIcon = "UI/Sprites/Dilao/dilaozuanshi.png";

}  // namespace

void PanelDungeonRewardReceive::OnOpen(const Params& param) {
    RewardClaimPanel::OnOpen(param);
    if (const auto* reward = param.Find<dungeon::DungeonDailyReward>(0)) RefreshDaily(*reward);
    if (const auto* reward = param.Find<dungeon::DungeonMonthReward>(0)) RefreshMonth(*reward);
}

void PanelDungeonRewardReceive::RefreshDaily(const dungeon::DungeonDailyReward& reward) {
    Offer(Period::Day, reward.rank(), {{kExpIcon, reward.exp()}},
          [] { ModelDungeon::inst().C2SReceiveDungeonDaily(); });
}

void PanelDungeonRewardReceive::RefreshMonth(const dungeon::DungeonMonthReward& reward) {
    std::vector<Prize> prizes{{kDungeonDiamondIcon, reward.dungeondiamond()},
                              {CoinSpritePath(GameConst::Coin::Diamond), reward.diamond()}};
    // A box that the pack table does not know is left out: the month then offers two prizes, and
    // three with a known box.
    if (const auto box = PackConfig::GetItem(reward.box())) prizes.push_back({box->picture, 1});
    Offer(Period::Month, reward.rank(), prizes, [] { ModelDungeon::inst().C2SReceiveDungeonMonth(); });
}

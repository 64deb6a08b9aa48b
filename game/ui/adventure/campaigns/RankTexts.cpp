/*
 * Turns ranks, dates and prizes into display text. Ranks come from the dungeon and ladder models,
 * dates from ModelSystem's clock, and the currency of a prize from the platform.
 */
#include "game/ui/adventure/campaigns/RankTexts.h"

#include "game/core/ModelSystem.h"
#include "game/models/ModelDungeon.h"
#include "game/models/ModelLadder.h"
#include "game/tables/GameConst.h"
#include "game/tables/Text.h"
#include "game/ui/common/icons/Reward.h"
#include "platform/base/Format.h"
#include "platform/storage/Application.h"

namespace {

constexpr int kGoldForADiamond = 10;

}  // namespace

std::string OwnDungeonRank() {
    const int rank = ModelDungeon::inst().data->rank();
    return rank == 0 ? "-" : ToText(rank);
}

std::string OwnLadderRank() { return LadderRankText(ModelLadder::inst().data->rank()); }

std::string LadderRankText(int rank) { return rank == 0 ? "500+" : ToText(rank); }

std::string PlacesText(const std::vector<int>& places) {
    if (places.empty()) return "";
    // Only the ends count: {7} and {7, 7} give "7", and {4, 10} gives "4-10".
    return places.front() == places.back() ? ToText(places.front()) : Format("{0}-{1}", places.front(), places.back());
}

std::string DaysLeftText() {
    const DateTime now = ModelSystem::inst().GetNow();
    // Today is not counted: in a month of 30 days the 1st gives 29 and the 30th gives 0.
    return Text::Get(Text::DaysLeft, now.DaysInMonth() - now.day);
}

std::string SeasonText() {
    const DateTime now = ModelSystem::inst().GetNow();
    return Text::Get(Text::RewardPeriod, now.month, now.DaysInMonth());
}

std::string MonthlyPrize::Icon() {
    // Amount makes the same platform test; change both together, or a gold amount would stand
    // beside a diamond.
    return CoinSpritePath(Application::isMobile() ? GameConst::Coin::Diamond : GameConst::Coin::Gold);
}

std::string MonthlyPrize::Amount(int diamonds) {
    // Widened before the multiplication so that a large amount cannot overflow an int. 30 diamonds
    // read 30 on mobile and 300 on the desktop.
    return ToText(int64_t{diamonds} * (Application::isMobile() ? 1 : kGoldForADiamond));
}

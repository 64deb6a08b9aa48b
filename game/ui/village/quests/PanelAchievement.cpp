/*
 * Lists one tab's unclaimed achievements and marks the tabs that have something to claim.
 * Creation, a change of tab and a model update all rebuild the list through onRefreshData, which
 * makes a single pass over the model's entries for both jobs.
 */
#include "game/ui/village/quests/PanelAchievement.h"

#include <algorithm>

#include "game/models/ModelAchievement.h"
#include "game/tables/AchievementConfig.h"
#include "game/ui/village/quests/AchieveItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/ScrollView.h"
#include "protocol/Codes.h"

namespace {

using achievement::Achievement;

// Tuples compare from left to right and false sorts before true. A reached entry 7 gives {false,
// 0, 7}, while unreached entries 3 and 1 with progress 5 and 2 give {true, -5, 3} and {true, -2,
// 1}, so the order is 7, 3, 1. The id settles ties.
std::tuple<bool, int64_t, int> ListingOrder(const Achievement& entry) {
    const bool claimable = entry.state() == GoalState::Reached;
    return {!claimable, claimable ? 0 : -int64_t{entry.complete()}, entry.id()};
}

}  // namespace

void PanelAchievement::OnCreate() {
    UIPanel::OnCreate();
    tagList->SetSelectAction([this](int index) { OnTagClick(index); });
    onRefreshData();
}

void PanelAchievement::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    tagList->SelectIndex(_tabId);
}

void PanelAchievement::AddListeners() {
    ModelAchievement::inst().onRefreshAchievement.Subscribe(this, &PanelAchievement::onRefreshData);
}

void PanelAchievement::OnTagClick(int index) {
    // Choosing the current tab again keeps both the list and its scroll position.
    if (index == _tabId) return;
    _tabId = index;
    onRefreshData();
    achievementList->node().GetInParents<ScrollView>()->SetOffset(0);
}

void PanelAchievement::onRefreshData() {
    for (const auto& dot : RedList) dot->SetActive(false);
    std::vector<Achievement> achList;
    for (const Achievement& entry : ModelAchievement::inst().achList) {
        const auto row = AchievementConfig::GetItem(entry.id());
        // Pages count from 1 and RedList from 0. With three dots, pages 1 to 3 map to 0 to 2, and
        // page 0 or 4 is skipped before it can index outside the list.
        if (!row || row->page < 1 || row->page > std::ssize(RedList)) continue;
        const int tab = row->page - 1;
        // The dot is set before the filter by tab, so tabs that are not open get theirs too.
        if (entry.state() == GoalState::Reached) RedList[tab]->SetActive(true);
        if (entry.state() != GoalState::Claimed && tab == _tabId) achList.push_back(entry);
    }
    std::ranges::sort(achList, {}, ListingOrder);
    achievementList->Show<AchieveItem>(achList, std::mem_fn(&AchieveItem::Init));
    allClaimed->SetActive(achList.empty());
}

void PanelAchievement::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(bg, achievementList, tagList, allClaimed, RedList);
}

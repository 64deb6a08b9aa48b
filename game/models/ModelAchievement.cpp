/*
 * Keeps the achievement list in step with the server. One push replaces the whole list, the other
 * changes single entries, and both raise onRefreshAchievement. A claim only sends a request;
 * achList changes when a push comes back.
 */
#include "game/models/ModelAchievement.h"

#include "game/models/KeyedList.h"
#include "game/models/Requests.h"
#include "protocol/Codes.h"

using achievement::Achievement;

void ModelAchievement::Init() {
    Listen(&ModelAchievement::S2CUpdateAchievementData);
    Listen(&ModelAchievement::S2CUpdateAchievementList);
}

bool ModelAchievement::CanClaimAny() const {
    return KeyedList::Contains(achList, &Achievement::state, GoalState::Reached);
}

void ModelAchievement::C2SGetAchievementRewards(int id) { Send<achievement::C2SGetAchievementRewards>(id); }

void ModelAchievement::S2CUpdateAchievementData(const achievement::S2CUpdateAchievementData& msg) {
    Log::Info("收到成就系统列表·······");
    Log::Info(msg.data().ShortDebugString());
    achList = KeyedList::ToVector(msg.data().achievements());
    onRefreshAchievement.Raise();
}

void ModelAchievement::S2CUpdateAchievementList(const achievement::S2CUpdateAchievementList& msg) {
    Log::Info("更新成就系统数据·······");
    Log::Info(KeyedList::Describe(msg.list()));
    for (const auto& update : msg.list()) {
        const auto held = KeyedList::Locate(achList, &Achievement::id, update.id());
        // An id that is not held is skipped, not added, because only the full push creates
        // entries.
        if (held == achList.end()) continue;
        // Only the state and the completion are copied; the entry's other fields stay.
        held->set_state(update.state());
        held->set_complete(update.complete());
    }
    onRefreshAchievement.Raise();
}

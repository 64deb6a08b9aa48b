// The main quest and the achievements. Only their claims are stored: progress is read from the tallies.
#include <algorithm>

#include "game/tables/AchievementConfig.h"
#include "game/tables/MainTaskConfig.h"
#include "protocol/Codes.h"
#include "protocol/achievement.pb.h"
#include "protocol/mainTask.pb.h"
#include "server/core/Economy.h"
#include "server/core/Features.h"
#include "server/quests/GoalConfig.h"
#include "server/quests/Tallies.h"
#include "server/quests/quests.pb.h"

namespace Server {
namespace {

using stored::QuestClaims;

// Both a MainTask and an Achievement are an id, a state and a count.
template <class Record>
Record ProgressOf(const Session& session, const GoalConfigItem& goal) {
    // The count is cut off at the target: a tally of 130 against a target of 100 gives 100 and
    // Reached, a tally of 40 gives 40 and Open. Claims are not looked at here; AchievementOf adds
    // them.
    Record record;
    record.set_id(goal.id);
    record.set_complete(std::min(TallyOf(session, goal.measure), goal.target));
    record.set_state(record.complete() == goal.target ? GoalState::Reached : GoalState::Open);
    return record;
}

// Compares the value before the rise, so the rise that crosses the target still counts. With a
// target of 100, a rise from 95 is reported and one from 100 is not, since the client already
// shows the goal as full.
bool Advances(const GoalConfigItem& goal, const TallyRose& tally) {
    return goal.measure == tally.measure && tally.before < goal.target;
}

// Empty once the line is finished.
MainTaskGoalConfig::Row CurrentStep(const Session& session) {
    // The stored id is the last claimed step. If it matches no row, as before the first claim, the
    // line starts at the table's first step.
    const auto last = MainTaskConfig::Find(session.Read<QuestClaims>().lastmaintask());
    return MainTaskGoalConfig::Find(last ? last->nextTaskID : MainTaskConfig::list()[0]->id);
}

void PushMainTask(Session& session) {
    mainTask::S2CUpdateMainTaskData push;
    // After the last step the message carries an empty task, with the total gold still filled in.
    const auto step = CurrentStep(session);
    *push.mutable_data()->mutable_curmaintask() =
        step ? ProgressOf<mainTask::MainTask>(session, *step) : mainTask::MainTask();
    push.mutable_data()->set_totalgold(session.Read<QuestClaims>().maintaskgold());
    session.Send(push);
}

void AdvanceMainTask(Session& session, const TallyRose& tally) {
    const auto step = CurrentStep(session);
    if (step && Advances(*step, tally)) PushMainTask(session);
}

void ClaimMainTask(Session& session, const mainTask::C2SGetMainTaskRewards& request) {
    const auto step = CurrentStep(session);
    // The client must name the current step, so a repeated claim fails once the line has moved on.
    Require(step && step->id == request.maintaskid(), "not the current step");
    Require(TallyOf(session, step->measure) >= step->target, "not reached");

    const int gold = MainTaskConfig::GetItem(step->id)->gold;
    QuestClaims& claims = session.Edit<QuestClaims>();
    // The claim is stored before PushMainTask, which then shows the following step. That step may
    // be reached already, because tallies also count earlier deeds.
    claims.set_lastmaintask(step->id);
    claims.set_maintaskgold(claims.maintaskgold() + gold);
    Grant(session, Currency::Gold, gold);
    PushMainTask(session);
}

achievement::Achievement AchievementOf(const Session& session, const GoalConfigItem& goal) {
    auto record = ProgressOf<achievement::Achievement>(session, goal);
    // A claim overrides the Reached or Open that comes from the tally.
    if (Contains(session.Read<QuestClaims>().achievements(), goal.id)) record.set_state(GoalState::Claimed);
    return record;
}

void PushAchievements(Session& session) {
    achievement::S2CUpdateAchievementData push;
    for (const auto& goal : AchievementGoalConfig::list())
        *push.mutable_data()->add_achievements() = AchievementOf(session, *goal);
    session.Send(push);
}

// Sends just the achievements that this rise moves, and no message at all if it moves none.
void AdvanceAchievements(Session& session, const TallyRose& tally) {
    achievement::S2CUpdateAchievementList push;
    for (const auto& goal : AchievementGoalConfig::list())
        if (Advances(*goal, tally)) *push.add_list() = AchievementOf(session, *goal);
    if (!push.list().empty()) session.Send(push);
}

void ClaimAchievement(Session& session, const achievement::C2SGetAchievementRewards& request) {
    const auto goal = Require(AchievementGoalConfig::Find(request.achievementid()), "no such achievement");
    // One test refuses both cases, since a claimed achievement has the state Claimed instead of
    // Reached.
    Require(AchievementOf(session, *goal).state() == GoalState::Reached, "not reached, or claimed");
    // Recorded before the answer is built, so that AchievementOf returns it as Claimed.
    session.Edit<QuestClaims>().add_achievements(goal->id);
    achievement::S2CUpdateAchievementList push;
    *push.add_list() = AchievementOf(session, *goal);
    session.Send(push);

    const auto row = AchievementConfig::GetItem(goal->id);
    std::vector stacks = {MakeStack(Currency::Gold, row->gold)};
    // A row without diamonds adds no empty stack to the reward popup.
    if (row->diamond > 0) stacks.push_back(MakeStack(Currency::Diamond, row->diamond));
    GrantAndShow(session, stacks);
}

}  // namespace

void RegisterQuests(Features& features) {
    features.OnLoginAndReconnect(PushOrder::Progress, PushMainTask);
    features.OnLoginAndReconnect(PushOrder::Progress, PushAchievements);
    features.OnEvent(AdvanceMainTask);
    features.OnEvent(AdvanceAchievements);
    features.OnRequest(ClaimMainTask);
    features.OnRequest(ClaimAchievement);
}

}  // namespace Server

/*
 * Draws a run's side goals, counts progress towards them and pays for those that are reached.
 * DrawMissions fills the list in the session's MissionData when a run starts, and AdvanceMission
 * moves one counter at a time. The step that reaches the target calls Complete, which pays the
 * gold, counts the mission for the hero and announces it. The hero counters live in the same
 * MissionData but are made with the account, so drawing new missions leaves them alone.
 */
#include "server/adventure/Missions.h"

#include "game/tables/HeroConfig.h"
#include "game/tables/MissionConfig.h"
#include "protocol/mission.pb.h"
#include "server/adventure/RunHero.h"
#include "server/adventure/Runs.h"
#include "server/core/Economy.h"
#include "server/core/Events.h"
#include "server/core/Features.h"

namespace Server {
namespace {

constexpr int kMissionsInARun = 3;

// One weighted draw picks the tier, and its index reads both lists, so a target stays paired with
// its own pay: tier 1 takes number[1] and gold[1]. Both lists must reach as far as numberWeight
// does.
mission::Mission RollMission(Random& random, const MissionConfigItem& row) {
    const int tier = random.Weighted(row.numberWeight);
    mission::Mission mission;
    mission.set_id(row.id);
    mission.set_targetvalue(row.number.at(tier));
    mission.set_gold(row.gold.at(tier));
    return mission;
}

void CountForHero(Session& session, int heroId) {
    for (mission::HeroMission& counter : *session.Edit<mission::MissionData>().mutable_heromissions()) {
        if (counter.heroid() != heroId) continue;
        counter.set_count(counter.count() + 1);
        session.Send<mission::S2CUpdateHeroMission>(counter);
    }
}

// The gold goes through GainSpoils, so it reaches the account at once and also shows among the
// run's spoils.
void Complete(Run& run, const mission::Mission& mission) {
    GainSpoils(run, MakeStack(Currency::Gold, mission.gold()));
    CountForHero(run.session, run.heroId());
    mission::S2CMissionFinish notice;
    *notice.mutable_mission() = mission;
    notice.set_heroid(run.heroId());
    run.session.Send(notice);
    run.session.Raise(MissionFinished{mission.id(), run.heroId()});
}

// The client patches only the counters that it already has.
void CreateHeroCounters(Session& session) {
    for (const auto& hero : HeroConfig::list())
        session.Edit<mission::MissionData>().add_heromissions()->set_heroid(hero->id);
}

void PushMissions(Session& session) { session.Send<mission::S2CMissionData>(session.Read<mission::MissionData>()); }

}  // namespace

void DrawMissions(Run& run) {
    // The tutorial's run matches no row and so gets an empty list, which still clears the last
    // run's missions. A bounty run gets no boss missions. Both flags must be set on the run before
    // this.
    const auto rows = MissionConfig::Where(
        [&](const MissionConfigItem& row) { return !run.info.isguide() && !(row.isboss == 1 && run.info.istask()); });
    std::vector<int> weights;
    for (const auto& row : rows) weights.push_back(row->weight);

    mission::S2CUpdateMissions push;
    // The bound also covers a short table: with two rows left, two missions are drawn and the loop
    // ends before the weights are all 0.
    while (push.missions_size() < std::min<int>(kMissionsInARun, rows.size())) {
        const int index = run.random().Weighted(weights);
        // A weight of 0 keeps the row from being drawn a second time, while the indexes still
        // match those of rows.
        weights[index] = 0;
        *push.add_missions() = RollMission(run.random(), *rows[index]);
    }
    *run.session.Edit<mission::MissionData>().mutable_missions() = push.missions();
    run.session.Send(push);
}

void AdvanceMission(Run& run, MissionId id, int amount) {
    auto* mission = FindById(run.session.Edit<mission::MissionData>().mutable_missions(), static_cast<int>(id));
    if (!mission || amount <= 0 || mission->curvalue() >= mission->targetvalue()) return;
    // Capped at the target, so that the test for equality below holds: 8 of 10 plus 5 gives 10.
    // The check above then turns later steps away, and the gold is paid once.
    mission->set_curvalue(std::min(mission->curvalue() + amount, mission->targetvalue()));
    mission::S2CUpdateMission push;
    *push.mutable_mission() = *mission;
    run.session.Send(push);
    if (mission->curvalue() == mission->targetvalue()) Complete(run, push.mission());
}

int HeroMissionCount(const Session& session, int heroId) {
    for (const mission::HeroMission& counter : session.Read<mission::MissionData>().heromissions())
        if (counter.heroid() == heroId) return counter.count();
    return 0;
}

void RegisterRunMissions(Features& features) {
    features.OnNewAccount(CreateHeroCounters);
    features.OnLoginAndReconnect(PushOrder::Progress, PushMissions);
}

}  // namespace Server

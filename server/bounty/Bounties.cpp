// Bounties: one kind is accepted a day, and each of its fights is an adventure run against a wanted boss.
#include "game/tables/HeroConfig.h"
#include "game/tables/WantedMissionConfig.h"
#include "protocol/task.pb.h"
#include "server/adventure/Runs.h"
#include "server/bounty/BountyConfig.h"
#include "server/bounty/bounty.pb.h"
#include "server/core/Economy.h"
#include "server/core/Events.h"
#include "server/core/Features.h"
#include "server/core/Options.h"

namespace Server {
namespace {

using stored::AcceptedBounty;
using task::TaskData;

// The board shows this number beside its mystery item.
constexpr int kBonusItems = 5;

void PushTaskData(Session& session) { session.Send<task::S2CUpdateTaskData>(session.Read<TaskData>()); }

// Sends the whole list, including the empty one that ClearBoard leaves.
void PushFights(Session& session) {
    task::S2CUpdateTaskAdventure push;
    *push.mutable_taskadventures() = session.Read<TaskData>().taskadventures();
    session.Send(push);
}

// The fights and the accepted kind go together, because Accept looks at the list and GiveUp at the
// section. TaskData itself stays, since it also holds the completion counts and the time of the
// last giving up.
void ClearBoard(Session& session) {
    session.Edit<TaskData>().clear_taskadventures();
    session.Erase<AcceptedBounty>();
    PushFights(session);
}

// A kind opens after `count` completions of the kind that `condition` names. CountCompletion
// raises those numbers; a kind without an entry counts as 0.
bool IsUnlocked(const Session& session, const WantedMissionConfigItem& kind) {
    const task::Task* done = FindById(session.Read<TaskData>().tasks(), kind.condition);
    return (done ? done->count() : 0) >= kind.count;
}

std::vector<int> ShuffledHeroes(Session& session) {
    std::vector<int> heroes;
    for (const player::PlayerHero& hero : session.Read<player::PlayerInfo>().heroes()) heroes.push_back(hero.id());
    session.random().Shuffle(heroes);
    return heroes;
}

// A boss that the board does not show yet, where the area has one.
int PickBoss(Session& session, int areaId) {
    // Accept stores each fight before it picks the next boss, so earlier picks are struck out
    // here. Once the board shows every boss of the area, the full list is used again and a boss
    // repeats.
    const std::vector<int> bosses = BossesOf(areaId);
    std::vector<int> fresh = bosses;
    for (const task::TaskAdventure& fight : session.Read<TaskData>().taskadventures())
        std::erase(fresh, fight.monsterid());
    return session.random().Pick(fresh.empty() ? bosses : fresh);
}

void Accept(Session& session, const task::C2SAcceptTask& request) {
    const auto kind = Require(WantedMissionConfig::Find(request.taskid()), "no such bounty");
    Require(IsUnlocked(session, *kind), "locked");
    // Finished fights stay in the list, so a completed board still blocks a new bounty until it is
    // given up or expires.
    Require(session.Read<TaskData>().taskadventures().empty(), "a bounty is accepted already");
    const std::vector<int> heroes = ShuffledHeroes(session);
    Require(!heroes.empty(), "no hero");

    const auto offer = BountyConfig::GetItem(kind->id);
    // Heroes are dealt round in their shuffled order: with two heroes and five areas the indexes
    // run 0, 1, 0, 1, 0. A hero comes twice only when there are more areas than heroes.
    for (size_t i = 0; i < offer->areas.size(); ++i) {
        const auto hero = HeroConfig::GetItem(heroes[i % heroes.size()]);
        task::TaskAdventure fight;
        fight.set_heroid(hero->id);
        fight.set_monsterid(PickBoss(session, offer->areas[i]));
        // Even positions pay the hero's damage material, odd ones the health material. The at()
        // calls below throw if a list is shorter than `areas`.
        fight.mutable_reward()->set_itemid(i % 2 == 0 ? hero->dmgneed : hero->hpneed);
        fight.mutable_reward()->set_count(offer->items.at(i));
        fight.mutable_reward()->set_diamond(offer->diamonds.at(i));
        *session.Edit<TaskData>().add_taskadventures() = fight;
    }
    session.Edit<AcceptedBounty>().set_kind(kind->id);
    PushFights(session);
}

// Begin passes an index that came from the client, so the range is checked before the list is
// touched. The reference points into the stored section, and changes through it are kept.
task::TaskAdventure& OpenFight(Session& session, int index) {
    TaskData& data = session.Edit<TaskData>();
    Require(index >= 0 && index < data.taskadventures_size(), "no such fight");
    Require(!data.taskadventures(index).isfinish(), "the fight is finished");
    return *data.mutable_taskadventures(index);
}

void Begin(Session& session, const task::C2SBeginTask& request) {
    const task::TaskAdventure& fight = OpenFight(session, request.index());
    const auto offer = BountyConfig::GetItem(session.Read<AcceptedBounty>().kind());
    // Fights and areas share their positions, because Accept adds one fight for each area. The
    // index travels with the run and comes back to PayReward as the tag.
    StartBountyRun(session, {request.index(), offer->areas.at(request.index()), fight.heroid(), fight.monsterid()});
    // From here until EndHunt the board can be neither given up nor expired.
    session.Edit<AcceptedBounty>().set_hunting(true);
}

void CountCompletion(Session& session, int kind) {
    task::Task& done = FindOrAddById(session.Edit<TaskData>().mutable_tasks(), kind);
    done.set_count(done.count() + 1);
    task::S2CUpdateTask push;
    push.set_id(kind);
    push.set_count(done.count());
    session.Send(push);
}

// OpenFight refuses a finished fight, and the fight is marked before anything is granted, so each
// is paid once.
void PayReward(Session& session, const BountyWon& won) {
    task::TaskAdventure& fight = OpenFight(session, won.fight.tag);
    fight.set_isfinish(true);
    task::S2CTaskReward bonus;
    bonus.set_index(won.fight.tag);
    bonus.set_itemid(RandomTrainingItem(session));
    bonus.set_itemcount(kBonusItems);

    Grant(session, Currency::Diamond, fight.reward().diamond());
    GrantItem(session, fight.reward().itemid(), fight.reward().count());
    GrantItem(session, bonus.itemid(), bonus.itemcount());
    session.Send(bonus);
    // The kind is still known here because ExpireBoard spares the board of a running hunt.
    CountCompletion(session, session.Read<AcceptedBounty>().kind());
    session.Raise(BountyFinished{});
}

void EndHunt(Session& session, const RunFinished& run) {
    // Edit would create the section for a player without a bounty, and Has would then report one,
    // so other runs must not get that far.
    if (run.isBounty) session.Edit<AcceptedBounty>().set_hunting(false);
}

void GiveUp(Session& session, const task::C2SGiveUpTask&) {
    Require(session.Has<AcceptedBounty>(), "no bounty is accepted");
    Require(!session.Read<AcceptedBounty>().hunting(), "a fight is being run");
    // Calendar days count, not 24 hours: after giving up at 23:50 the player may do so again at
    // 00:10.
    Require(DayNumber(session.Read<TaskData>().giveuptime()) < DayNumber(session.now()), "already given up today");
    session.Edit<TaskData>().set_giveuptime(session.now());

    session.Send<task::S2CGiveUpTask>(session.now());
    ClearBoard(session);
}

// A hunt that is under way keeps its board for another day, so that it can still be paid.
void ExpireBoard(Session& session) {
    // EndHunt only lowers the flag, so a spared board stays until a later new day or until the
    // player gives it up.
    if (session.Has<AcceptedBounty>() && !session.Read<AcceptedBounty>().hunting()) ClearBoard(session);
}

}  // namespace

void RegisterBounties(Features& features) {
    features.OnLoginAndReconnect(PushOrder::Progress, PushTaskData);
    features.OnNewDay(ExpireBoard);
    features.OnRequest(Accept);
    features.OnRequest(Begin);
    features.OnRequest(GiveUp);
    features.OnEvent(PayReward);
    features.OnEvent(EndHunt);
}

}  // namespace Server

/*
 * Turns game events into named tallies stored with the player. The handlers either add to a count
 * through Add or offer a new best to Reach, and Add itself ends in Reach. Reach stores a value
 * only if it is higher than the old one and then raises TallyRose, from which the quests learn
 * that a goal may have moved. TallyOf is the way to read a tally, and one that was never stored
 * reads as 0.
 */
#include "server/quests/Tallies.h"

#include <algorithm>
#include <limits>

#include "platform/base/Format.h"
#include "server/core/Events.h"
#include "server/core/Features.h"
#include "server/quests/quests.pb.h"

namespace Server {
namespace {

// Keeps the best value so far.
void Reach(Session& session, const std::string& measure, int64_t value) {
    const int before = TallyOf(session, measure);
    // A value that is no higher leaves no trace and raises no event. A value of 0 therefore never
    // creates a record.
    if (value <= before) return;

    auto& tallies = *session.Edit<stored::Tallies>().mutable_tallies();
    const auto found = std::ranges::find(tallies, measure, &stored::Tally::measure);
    stored::Tally& tally = found != tallies.end() ? *found : *tallies.Add();
    tally.set_measure(measure);
    // The value arrives as 64 bits and is capped at the largest int, so a long-lived sum stays at
    // the top instead of wrapping to a negative number.
    tally.set_value(static_cast<int>(std::min<int64_t>(value, std::numeric_limits<int>::max())));
    // Raised after the value is stored: listeners get the new value from TallyOf and the old one
    // from the event.
    session.Raise(TallyRose{measure, before});
}

// The sum is made in 64 bits, so it cannot overflow before Reach caps it.
void Add(Session& session, const std::string& measure, int64_t amount = 1) {
    Reach(session, measure, TallyOf(session, measure) + amount);
}

// Joins a name and a subject, as "areaCleared" and 103 give "areaCleared:103". Goals must spell
// the measure the same way to match.
std::string Of(const char* name, int subject) { return Format("{0}:{1}", name, subject); }

// A boss counts in both tallies.
void CountKill(Session& session, const MonsterKilled& kill) {
    Add(session, "monstersKilled");
    if (kill.isBoss) Add(session, "bossesKilled");
}

void CountRun(Session& session, const RunFinished& run) {
    if (run.won) Add(session, "runsWon");
}

// The value is 1 however often the area is cleared, so a second clearing changes nothing.
void CountArea(Session& session, const AreaCleared& area) { Reach(session, Of("areaCleared", area.areaId), 1); }

// A new building starts at level 1 in the tally that CountUpgrade later raises.
void CountBuilding(Session& session, const BuildingUnlocked& building) {
    Add(session, "buildingsBuilt");
    Reach(session, Of("buildingLevel", building.buildingId), 1);
}

void CountUpgrade(Session& session, const BuildingUpgraded& building) {
    Add(session, "buildingUpgrades");
    Reach(session, Of("buildingLevel", building.buildingId), building.level);
}

void CountGold(Session& session, const GoldCollected& gold) { Add(session, "goldCollected", gold.amount); }

// One tally sums the trainings of all heroes, the other keeps the highest level that any of them
// reached.
void CountTraining(Session& session, const HeroTrained& training) {
    Add(session, "trainings");
    Reach(session, "trainingLevel", training.level);
}

// One event may stand for several boxes, so its count is added instead of 1.
void CountBoxes(Session& session, const BoxOpened& boxes) { Add(session, "boxesOpened", boxes.count); }

void CountMerge(Session& session, const RuneMerged& rune) { Reach(session, "runeLevel", rune.level); }

void CountDungeon(Session& session, const DungeonLevelCleared& dungeon) {
    Reach(session, "dungeonLevel", dungeon.level);
}

void CountLadder(Session& session, const LadderChallenged& challenge) {
    Add(session, "ladderFights");
    if (challenge.won) Add(session, "ladderWins");
}

// For events of which only the number matters. Event cannot be deduced and is named at the call.
// The lambda keeps the bare pointer, so the measure must outlive the handler, as a string literal
// does.
template <class Event>
void CountEach(Features& features, const char* measure) {
    features.OnEvent<Event>([measure](Session& session, const Event&) { Add(session, measure); });
}

}  // namespace

int TallyOf(const Session& session, const std::string& measure) {
    const auto& tallies = session.Read<stored::Tallies>().tallies();
    const auto found = std::ranges::find(tallies, measure, &stored::Tally::measure);
    return found == tallies.end() ? 0 : found->value();
}

void RegisterTallies(Features& features) {
    features.OnEvent(CountKill);
    features.OnEvent(CountRun);
    features.OnEvent(CountArea);
    features.OnEvent(CountBuilding);
    features.OnEvent(CountUpgrade);
    features.OnEvent(CountGold);
    features.OnEvent(CountTraining);
    features.OnEvent(CountBoxes);
    features.OnEvent(CountMerge);
    features.OnEvent(CountDungeon);
    features.OnEvent(CountLadder);
    CountEach<BountyFinished>(features, "bountiesWon");
    CountEach<CardRemoved>(features, "cardsRemoved");
    CountEach<CardUpgraded>(features, "cardsUpgraded");
    CountEach<ChestMined>(features, "chestsMined");
    CountEach<HeroKept>(features, "heroesKept");
    CountEach<HeroUnlocked>(features, "heroesOwned");
    CountEach<MercenaryHired>(features, "mercenariesHired");
    CountEach<MissionFinished>(features, "missionsFinished");
    CountEach<OfferBought>(features, "offersBought");
    CountEach<OfferingMade>(features, "offeringsMade");
    CountEach<RuneEquipped>(features, "runesEquipped");
    CountEach<SignedIn>(features, "signIns");
}

}  // namespace Server

// Building, upgrading and emptying the village's buildings.
#include <algorithm>

#include "game/rules/BuildingRules.h"
#include "game/tables/AtLevel.h"
#include "game/tables/BuildingConfig.h"
#include "protocol/Codes.h"
#include "server/adventure/Runs.h"
#include "server/core/Economy.h"
#include "server/core/Events.h"
#include "server/core/Features.h"

namespace Server {
namespace {

using player::BuildingInfo;
using player::PlayerInfo;

// Sends the client the building's whole record, so it belongs after the last change to that
// record.
void PushBuilding(Session& session, const BuildingInfo& building) { session.Send<player::S2CUpdateBuilding>(building); }

// Moves the gold of the whole hours gone by into the store; the hour under way goes on counting.
void StoreGold(BuildingInfo& building, const BuildingConfigItem& row, int64_t now) {
    // The gold is worked out before the start time moves, because both lines count hours from
    // begintime. With a start at 10:00 and a call at 12:30, the start moves to 12:00 and the half
    // hour counts towards the next one.
    building.set_accumulategold(BuildingRules::WaitingGold(building, row, now));
    building.set_begintime(building.begintime() + BuildingRules::WholeHours(building, now) * kHour);
}

// Charges nothing and checks nothing: the caller must have settled the price and made sure that
// the building is not there yet.
void Build(Session& session, const BuildingConfigItem& row) {
    BuildingInfo building;
    building.set_id(row.id);
    building.set_level(1);
    building.set_begintime(session.now());
    // The first hour's gold is there at once, so that a new player has something to collect.
    building.set_accumulategold(AtLevel(row.goldGain, 1).value_or(0));
    *session.Edit<PlayerInfo>().add_buildings() = building;
    PushBuilding(session, building);
    // The result is dropped here, whereas UnlockHero refuses the request when it is false.
    GrantHero(session, row.hero1);
}

void BuildFreeBuildings(Session& session) {
    for (const auto row : BuildingConfig::list())
        if (row->opencost == 0) Build(session, *row);
}

// The request does not say how the player pays, but only one way is on offer at a time.
void PayForBuilding(Session& session, const BuildingConfigItem& row) {
    // With xuezuanOpen at 1, opencost is an amount of diamonds; at the end of this method the same
    // field is an amount of gold.
    if (row.xuezuanOpen == 1) return Spend(session, Currency::Diamond, row.opencost);
    // A locked area does not refuse the request, it changes the price to xuezuanLiji in diamonds.
    // An unlockLevel of 0 skips the area check.
    if (row.unlockLevel > 0 && !IsAreaUnlocked(session, row.id))
        return Spend(session, Currency::Diamond, row.xuezuanLiji);
    Spend(session, Currency::Gold, row.opencost);
}

void UnlockBuilding(Session& session, const player::C2SUnlockBuilding& request) {
    const auto row = Require(BuildingConfig::Find(request.buildingid()), "no such building");
    Require(!FindById(session.Read<PlayerInfo>().buildings(), row->id), "it is built already");
    PayForBuilding(session, *row);
    Build(session, *row);
    session.Raise(BuildingUnlocked{row->id});
}

void UpgradeBuilding(Session& session, const player::C2SUpgradeBuilding& request) {
    const auto row = Require(BuildingConfig::Find(request.buildingid()), "no such building");
    BuildingInfo& building = *Require(FindById(session.Edit<PlayerInfo>().mutable_buildings(), row->id), "not built");
    // The price is read at the level the building has now, so going from 2 to 3 costs the entry
    // for level 2. Without an entry the request fails before anything is spent.
    Spend(session, Currency::Gold, *Require(AtLevel(row->buffCost, building.level()), "it is at its last level"));
    // Has to come before the level changes, so that the hours gone by are settled while the
    // building still has its old level.
    StoreGold(building, *row, session.now());
    building.set_level(building.level() + 1);
    PushBuilding(session, building);
    session.Raise(BuildingUpgraded{row->id, building.level()});
}

void CollectGold(Session& session, const player::C2SReceiveGold& request) {
    int64_t gold = 0;
    for (BuildingInfo& building : *session.Edit<PlayerInfo>().mutable_buildings()) {
        const auto row = BuildingConfig::Find(building.id());
        // Without a table row there is nothing to reckon with, so the building keeps its gold and
        // its start time.
        if (!row) continue;
        StoreGold(building, *row, session.now());
        gold += building.accumulategold();
        building.set_accumulategold(0);
        PushBuilding(session, building);
    }
    Require(gold > 0, "no gold is waiting");
    // The factor applies to the sum, after the check for zero, and the event reports the
    // multiplied amount.
    gold *= RewardFactor::Granted(request.double_());
    Grant(session, Currency::Gold, gold);
    session.Raise(GoldCollected{gold});
}

}  // namespace

void RegisterBuildings(Features& features) {
    features.OnNewAccount(BuildFreeBuildings);
    features.OnRequest(UnlockBuilding);
    features.OnRequest(UpgradeBuilding);
    features.OnRequest(CollectGold);
}

}  // namespace Server

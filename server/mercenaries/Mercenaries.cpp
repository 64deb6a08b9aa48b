// Hiring, training and assigning mercenaries. One mercenary may be assigned to several heroes.
#include "game/tables/MercenaryConfig.h"
#include "server/core/Economy.h"
#include "server/core/Events.h"
#include "server/core/Features.h"
#include "server/village/Perks.h"

namespace Server {
namespace {

using player::PlayerInfo;

// 0 for a mercenary that is not hired.
int LevelOf(const Session& session, int mercenaryId) {
    // FindById gives no record for a mercenary who was never hired, and that absence is read as
    // level 0. The other checks rely on it, so a hired mercenary must have a level of at least 1.
    const player::EmployeeInfo* hired = FindById(session.Read<PlayerInfo>().employees(), mercenaryId);
    return hired ? hired->level() : 0;
}

// Adds the record if there is none, so hiring and training share it, then sends the client the
// changed record.
void SetLevel(Session& session, int mercenaryId, int level) {
    player::EmployeeInfo& hired = FindOrAddById(session.Edit<PlayerInfo>().mutable_employees(), mercenaryId);
    hired.set_level(level);
    session.Send<player::S2CUpdateEmployee>(hired);
}

// Every check comes before Spend, so a refused hire costs nothing.
void Hire(Session& session, const player::C2SUnlockEmployee& request) {
    const auto row = Require(MercenaryConfig::Find(request.id()), "no such mercenary");
    Require(LevelOf(session, row->id) == 0, "the mercenary is hired already");
    Require(BuildingLevel(session, row->buildingNeed) > 0, "the mercenary's building is not built");
    // A mercenaryNeed of 0 or less means that nobody has to be hired first.
    Require(row->mercenaryNeed <= 0 || LevelOf(session, row->mercenaryNeed) > 0, "another must be hired first");
    Spend(session, Currency::Gold, row->goldcost);
    SetLevel(session, row->id, 1);
    session.Raise(MercenaryHired{row->id});
}

void Train(Session& session, const player::C2SUpgradeEmployee& request) {
    const auto row = Require(MercenaryConfig::Find(request.id()), "no such mercenary");
    // Level 0 fails here, so training cannot stand in for hiring.
    const int level = Require(LevelOf(session, row->id), "the mercenary is not hired");
    // The top level is the length of the row's card list: with 5 entries, level 4 can still be
    // trained and level 5 cannot.
    Require(level < std::ssize(row->card), "the mercenary is at the top level");
    Spend(session, Currency::MercenaryCoin, row->upgradeCost);
    SetLevel(session, row->id, level + 1);
}

void Assign(Session& session, const player::C2SEquipEmployee& request) {
    const int mercenaryId = request.employeeid();
    // Id 0 takes the hero's mercenary off, so it skips the check that the mercenary is hired.
    const bool takesOff = mercenaryId == 0;
    Require(takesOff || LevelOf(session, mercenaryId) > 0, "the mercenary is not hired");
    EditHero(session, request.heroid()).set_employee(mercenaryId);
    PushHero(session, request.heroid());
}

}  // namespace

void RegisterMercenaries(Features& features) {
    features.OnRequest(Hire);
    features.OnRequest(Train);
    features.OnRequest(Assign);
}

}  // namespace Server

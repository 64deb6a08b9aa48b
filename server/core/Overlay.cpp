/*
 * Tells by message type which requests raise the waiting overlay and which answers lift it, and
 * can lift it by pushing a hero's record that has not changed.
 */
#include "server/core/Overlay.h"

#include "protocol/battle.pb.h"
#include "protocol/login.pb.h"
#include "protocol/rank.pb.h"
#include "server/core/Economy.h"

namespace Server::Overlay {
namespace {

template <class... Types>
bool IsOneOf(const Message& message) {
    // A generated type has a single descriptor object, so comparing pointers is enough.
    return ((message.GetDescriptor() == Types::descriptor()) || ...);
}

}  // namespace

bool IsRaisedBy(const Message& request) {
    return IsOneOf<battle::C2SBattleEndTurn, login::C2SLogin, player::C2SUnlockBuilding, player::C2SUpgradeBuilding,
                   player::C2SUnlockHero, rank::C2SRequestRank>(request);
}

bool IsLiftedBy(const Message& answer) {
    return IsOneOf<battle::S2CBattleEvent, login::S2CLogin, player::S2CUpdateBuilding, player::S2CUpdateHero,
                   rank::S2CRequestRank>(answer);
}

// Any hero's record will do, whichever request raised the overlay, and every account has a hero.
void Lift(Session& session) {
    const auto& heroes = session.Read<player::PlayerInfo>().heroes();
    // An empty list has no last record to read, so nothing is sent for it.
    if (!heroes.empty()) PushHero(session, heroes.rbegin()->id());
}

}  // namespace Server::Overlay

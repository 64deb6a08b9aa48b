/*
 * Names the two lists of message types once, each built on its first use and shared from then on.
 */
#include "protocol/HoldOn.h"

#include "protocol/battle.pb.h"
#include "protocol/login.pb.h"
#include "protocol/player.pb.h"
#include "protocol/rank.pb.h"

namespace {

// Generated message classes have one descriptor per type, so the pointers collected here can be
// compared with a message's GetDescriptor().
template <class... Types>
std::vector<MessageType> TypesOf() {
    return {Types::descriptor()...};
}

}  // namespace

const std::vector<MessageType>& HoldOn::Requests() {
    static const auto types = TypesOf<battle::C2SBattleEndTurn, login::C2SLogin, player::C2SUnlockBuilding,
                                      player::C2SUpgradeBuilding, player::C2SUnlockHero, rank::C2SRequestRank>();
    return types;
}

const std::vector<MessageType>& HoldOn::Answers() {
    static const auto types = TypesOf<battle::S2CBattleEvent, login::S2CLogin, player::S2CUpdateBuilding,
                                      player::S2CUpdateHero, rank::S2CRequestRank>();
    return types;
}

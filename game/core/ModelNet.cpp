#include "game/core/ModelNet.h"

#include "framework/ui/PanelManager.h"
#include "protocol/battle.pb.h"
#include "protocol/login.pb.h"
#include "protocol/player.pb.h"
#include "protocol/rank.pb.h"

namespace {

template <class... Messages>
std::vector<MessageType> TypesOf() {
    return {Messages::descriptor()...};
}

bool IsListed(const Message& message, const std::vector<MessageType>& list) {
    return std::ranges::find(list, message.GetDescriptor()) != list.end();
}

}  // namespace

void ModelNet::Init() {
    _lockMsgList = TypesOf<battle::C2SBattleEndTurn, login::C2SLogin, player::C2SUnlockBuilding,
                           player::C2SUpgradeBuilding, player::C2SUnlockHero, rank::C2SRequestRank>();
    _unlockMsgList = TypesOf<battle::S2CBattleEvent, login::S2CLogin, player::S2CUpdateBuilding, player::S2CUpdateHero,
                             rank::S2CRequestRank>();
    NetworkManager::inst().onSendMsg.Subscribe(this, &ModelNet::OnSendMsg);
    NetworkManager::inst().onReceiveMsg.Subscribe(this, &ModelNet::OnReceiveMsg);
}

void ModelNet::OnSendMsg(const Message& message) {
    if (IsListed(message, _lockMsgList)) PanelManager::inst().OpenPanel(kHoldOnPanel);
}

void ModelNet::OnReceiveMsg(const Message& message) {
    if (IsListed(message, _unlockMsgList)) PanelManager::inst().ClosePanel(kHoldOnPanel);
}

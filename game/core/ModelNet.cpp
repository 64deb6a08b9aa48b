/*
 * Listens to the network manager's traffic: a sent message on the lock list opens the overlay, a
 * received one on the unlock list closes it. Matching goes by the lists alone, whichever request
 * opened it.
 */
#include "game/core/ModelNet.h"

#include "framework/ui/PanelManager.h"
#include "protocol/HoldOn.h"

void ModelNet::Init() {
    _lockMsgList = HoldOn::Requests();
    _unlockMsgList = HoldOn::Answers();
    NetworkManager::inst().onSendMsg.Subscribe(this, &ModelNet::OnSendMsg);
    NetworkManager::inst().onReceiveMsg.Subscribe(this, &ModelNet::OnReceiveMsg);
}

void ModelNet::OnSendMsg(const Message& message) {
    if (HoldOn::IsListed(message, _lockMsgList)) PanelManager::inst().OpenPanel(kHoldOnPanel);
}

void ModelNet::OnReceiveMsg(const Message& message) {
    if (HoldOn::IsListed(message, _unlockMsgList)) PanelManager::inst().ClosePanel(kHoldOnPanel);
}

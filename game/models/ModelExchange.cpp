/*
 * Sends a redeem code and turns the server's answer into a toast for a refusal or a panel with the
 * items received.
 */
#include "game/models/ModelExchange.h"

#include "framework/ui/PanelManager.h"
#include "game/core/ModelMessage.h"
#include "game/models/KeyedList.h"
#include "game/models/Requests.h"
#include "protocol/Codes.h"

void ModelExchange::Init() { Listen(&ModelExchange::S2CExchangeRequest); }

void ModelExchange::C2SExchangeRequest(const std::string& code) { Send<dungeon::C2SExchangeRequest>(code); }

void ModelExchange::S2CExchangeRequest(const dungeon::S2CExchangeRequest& msg) {
    if (msg.result() == RedeemResult::Invalid) return ShowToast(Text::CodeInvalid);
    if (msg.result() == RedeemResult::AlreadyUsed) return ShowToast(Text::CodeAlreadyUsed);
    // Every result but the two above counts as success, so another refusal code would need its own
    // return before this line.
    PanelManager::inst().OpenPanel("PanelItemGet", {KeyedList::ToVector(msg.items())});
}

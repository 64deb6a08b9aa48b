#include "game/models/ModelExchange.h"

#include "framework/ui/PanelManager.h"
#include "game/core/ModelMessage.h"
#include "game/models/KeyedList.h"
#include "game/models/Requests.h"

namespace {

constexpr int kCodeInvalid = 1, kCodeUsed = 2;

}  // namespace

void ModelExchange::Init() { Listen(&ModelExchange::S2CExchangeRequest); }

void ModelExchange::C2SExchangeRequest(const std::string& code) { Send<dungeon::C2SExchangeRequest>(code); }

void ModelExchange::S2CExchangeRequest(const dungeon::S2CExchangeRequest& msg) {
    if (msg.result() == kCodeInvalid) return ShowToast(Text::CodeInvalid);
    if (msg.result() == kCodeUsed) return ShowToast(Text::CodeAlreadyUsed);
    PanelManager::inst().OpenPanel("PanelItemGet", {KeyedList::ToVector(msg.items())});
}

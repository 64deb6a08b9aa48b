/*
 * Writes the balance for coinId into the label at creation and again whenever ModelPlayer raises
 * onCoinUpdate.
 */
#include "game/ui/common/icons/Purse.h"

#include "game/models/ModelPlayer.h"
#include "game/tables/GameConst.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

namespace {

using namespace GameConst;

// A coinId without a case here reads as 0, so a new currency needs its own case before its balance
// can show.
int Balance(const player::PlayerInfo& info, int coinId) {
    switch (coinId) {
        case Coin::Gold: return info.gold();
        case Coin::Diamond: return info.diamond();
        case Coin::RevivePotion: return info.resurgencemedicine();
        case Coin::ArenaTicket: return info.arenatickets();
        case Coin::MercenaryCoin: return info.employeecoin();
        default: return 0;
    }
}

}  // namespace

void Purse::OnCreate() {
    ModelPlayer::inst().onCoinUpdate.Subscribe(this, &Purse::Refresh);
    // The event reports later changes only; without this call the label would keep the template's
    // text until the first one.
    Refresh();
}

void Purse::Refresh() { textBalance->SetText(Balance(*ModelPlayer::inst().info, coinId)); }

void Purse::Describe(Schema& schema) const {
    BIND_FIELDS(textBalance);
    BIND_VALUES(coinId);
}

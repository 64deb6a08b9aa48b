#include "game/ui/common/icons/Purse.h"

#include "game/models/ModelPlayer.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

namespace {

enum Coin { kGold = 101, kDiamonds = 102, kRevivePotions = 105, kArenaTickets = 107, kMercenaryCoins = 108 };

int Balance(const player::PlayerInfo& info, int coinId) {
    switch (coinId) {
        case kGold: return info.gold();
        case kDiamonds: return info.diamond();
        case kRevivePotions: return info.resurgencemedicine();
        case kArenaTickets: return info.arenatickets();
        case kMercenaryCoins: return info.employeecoin();
        default: return 0;
    }
}

}  // namespace

void Purse::OnCreate() {
    ModelPlayer::inst().onCoinUpdate.Subscribe(this, &Purse::Refresh);
    Refresh();
}

void Purse::Refresh() { textBalance->SetText(Balance(*ModelPlayer::inst().info, coinId)); }

void Purse::Describe(Schema& schema) const {
    BIND_FIELDS(textBalance);
    BIND_VALUES(coinId);
}

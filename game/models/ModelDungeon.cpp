/*
 * Keeps the latest dungeon record and battle result from the server, and checks the player's
 * requests against that record before they are sent. Nothing is deducted here: balances and
 * challenge counts change when the next data message replaces the record. An exchange also sets a
 * flag, which that message turns into a confirmation.
 */
#include "game/models/ModelDungeon.h"

#include "game/core/ModelMessage.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/KeyedList.h"
#include "game/models/Requests.h"
#include "game/tables/CampaignPrice.h"
#include "game/tables/CardConfig.h"
#include "game/tables/DungeonRewardConfig.h"

namespace {

// An offer without a value of its own is a card, which the card table prices.
std::optional<int> ExpPrice(const dungeon::DungeonReward& offer) {
    // An offer with value 40 costs 40 whatever its id; one with value 0 costs the dungeonPrice of
    // the card with that id. If the card table has no such row there is no price, and the caller
    // gives up the exchange.
    if (offer.value() != 0) return offer.value();
    const auto card = CardConfig::GetItem(offer.id());
    return card ? std::optional(card->dungeonPrice) : std::nullopt;
}

}  // namespace

void ModelDungeon::Init() {
    Listen(&ModelDungeon::S2CDungeonData);
    Listen(&ModelDungeon::S2CDungeonBattleResult);
    Listen(&ModelDungeon::S2CDungeonRank);
}

void ModelDungeon::S2CDungeonData(const dungeon::S2CDungeonData& msg) {
    data = RecordIf(msg.has_data(), msg.data());
    onDataUpdate.Raise();
    // Reading and clearing the flag in one step gives one toast per confirmation, so later data
    // messages stay silent. Two exchanges sent before the data arrives share a single toast.
    if (std::exchange(isExchange, false)) ShowToast(Text::ExchangeDone);
}

void ModelDungeon::S2CDungeonBattleResult(const dungeon::S2CDungeonBattleResult& msg) { result = msg; }

void ModelDungeon::S2CDungeonRank(const dungeon::S2CDungeonRank& msg) { onRank.Raise(msg); }

void ModelDungeon::C2SBeginDungeonBattle(int heroIndex, int level) {
    // The checks stop at the first failure, so with neither choice made only the hero text is
    // used. Index 0 is a valid choice, and 3 challenges used out of 3 fail the last check.
    if (!Require(heroIndex >= 0, Text::ChooseDungeonHero) || !Require(level >= 0, Text::ChooseDungeonLevel) ||
        !Require(data->curchallengetimes() < data->maxchallengetimes(), Text::NoChallengesLeft))
        return;
    Send<dungeon::C2SBeginDungeonBattle>(heroIndex, level);
}

void ModelDungeon::C2SDungeonBuyChallengeTimes() {
    if (!Require(data->buychallengetimes() < CampaignPrice::kMaxBoughtChallenges, Text::NoMoreChallengePurchases))
        return;
    Send<dungeon::C2SDungeonBuyChallengeTimes>();
    // Reported as soon as the request is issued, without waiting for the server to grant the
    // purchase.
    VelmoraSDK::inst().Report("act_buy_dungeonchance");
}

// Either exchange waits for its confirmation only once its request has left: otherwise the first data after a
// reconnect would call an exchange done that the server never heard of.
void ModelDungeon::C2SExchangeExpReward(int index) {
    const auto offer = KeyedList::At(data->exprewards(), index);
    if (!offer) return;
    const auto price = ExpPrice(*offer);
    // The missing price is tested first because an empty optional must not be dereferenced. A
    // balance equal to the price is enough.
    if (!price || !Require(data->dungeonexp() >= *price, Text::NotEnoughDungeonExp)) return;
    Send<dungeon::C2SExchangeExpReward>(index);
    if (connected()) isExchange = true;
}

void ModelDungeon::C2SExchangeDiamondReward(int index) {
    const auto offer = KeyedList::At(data->diamondrewards(), index);
    if (!offer) return;
    // Unlike the other exchange, the price comes from the reward table, looked up by the offer's
    // id and not by its position.
    const auto row = DungeonRewardConfig::GetItem(offer->id());
    if (!row || !Require(data->dungeondiamond() >= row->cost, Text::NotEnoughDungeonDiamonds)) return;
    Send<dungeon::C2SExchangeDiamondReward>(index);
    if (connected()) isExchange = true;
}

void ModelDungeon::C2SDungeonRank() { Send<dungeon::C2SDungeonRank>(); }

void ModelDungeon::C2SReceiveDungeonDaily() { Send<dungeon::C2SReceiveDungeonDaily>(); }

void ModelDungeon::C2SReceiveDungeonMonth() { Send<dungeon::C2SReceiveDungeonMonth>(); }

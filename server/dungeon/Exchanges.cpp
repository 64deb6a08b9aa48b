// The dungeon's two exchanges: experience buys cards for the bag or a rune box, and dungeon diamonds buy goods.
#include <algorithm>

#include "game/rules/CardIds.h"
#include "game/tables/CardConfig.h"
#include "game/tables/DungeonRewardConfig.h"
#include "server/core/Events.h"
#include "server/core/Features.h"
#include "server/dungeon/Dungeon.h"
#include "server/shop/Goods.h"

namespace Server {
namespace {

using dungeon::DungeonData;
using dungeon::DungeonReward;

constexpr size_t kCardsOnOffer = 4;
// The offer after the cards; the exchange screen pictures this box.
constexpr int kBoxOnOffer = 102, kBoxPrice = 300;

// Any kept hero may take the bag along, so these are the upgraded forms of the actions that all professions share.
std::vector<int> CardsForTheBag() {
    std::vector<int> cards;
    for (const auto& card : CardConfig::list()) {
        // These conditions look at the basic card, but what goes on offer is the id of its
        // upgrade: a card 10 with upgrade 11 puts 11 on the list. The loop stops at the first hero
        // whose class column is not 1.
        bool fits = card->type == CardKind::Action && card->dungeonWeight > 0 && card->upgrade != 0;
        for (int heroId = GameConst::kFirstHeroId; fits && heroId <= GameConst::kLastHeroId; ++heroId)
            fits = CardConfig::ClassColumn(*card, heroId) == 1;
        if (fits) cards.push_back(card->upgrade);
    }
    return cards;
}

const DungeonReward& OfferAt(const google::protobuf::RepeatedPtrField<DungeonReward>& offers, int index) {
    // The index comes from the client, so both ends are checked before the list is accessed.
    Require(index >= 0 && index < offers.size(), "no such offer");
    return offers[index];
}

void PutInBag(DungeonData& data, int cardId) {
    auto& bag = *data.mutable_bagcards();
    const auto held = std::ranges::find(bag, cardId, &adventure::CardInfo::cardid);
    // The bag has one entry for each card id. A new entry starts with count 0, so the first copy
    // makes it 1 and the second 2.
    adventure::CardInfo& entry = held == bag.end() ? *bag.Add() : *held;
    entry.set_cardid(cardId);
    entry.set_count(entry.count() + 1);
}

void BuyWithExp(Session& session, const dungeon::C2SExchangeExpReward& request) {
    auto& data = session.Edit<DungeonData>();
    const DungeonReward& offer = OfferAt(data.exprewards(), request.index());
    // StockDungeonExchanges sets a value only for the box, where it is the price. A value of 0
    // therefore marks a card, whose price is in CardConfig. For the box at 300, 299 experience is
    // refused and 300 leaves 0.
    const bool isCard = offer.value() == 0;
    const int price = isCard ? Require(CardConfig::Find(offer.id()), "no such card")->dungeonPrice : offer.value();
    // Nothing has been changed up to here, and the offer stays on the list after the purchase, so
    // it can be bought again until the next restocking.
    Require(data.dungeonexp() >= price, "too little dungeon experience");
    data.set_dungeonexp(data.dungeonexp() - price);
    if (isCard) {
        PutInBag(data, offer.id());
        session.Raise(CardObtained{offer.id()});
    } else {
        GrantBox(session, offer.id(), 1);
    }
    PushDungeon(session);
}

void BuyWithDiamonds(Session& session, const dungeon::C2SExchangeDiamondReward& request) {
    auto& data = session.Edit<DungeonData>();
    const DungeonReward& offer = OfferAt(data.diamondrewards(), request.index());
    const auto good = Require(DungeonRewardConfig::Find(offer.id()), "no such good");
    Require(data.dungeondiamond() >= good->cost, "too few dungeon diamonds");
    // Only the balance falls. The season's total, from which the ranking is made, is untouched by
    // spending.
    data.set_dungeondiamond(data.dungeondiamond() - good->cost);
    GrantGood(session, RewardType{good->rewardtype}, offer.value(), good->amount);
    PushDungeon(session);
}

}  // namespace

void StockDungeonExchanges(Session& session) {
    auto& data = session.Edit<DungeonData>();
    StockGoods<DungeonRewardConfig>(session, *data.mutable_diamondrewards());

    std::vector<int> cards = CardsForTheBag();
    // Shuffling and then cutting the list draws the cards without drawing one position twice. The
    // min matters when fewer than four cards fit, because resize would otherwise fill up with
    // cards of id 0.
    session.random().Shuffle(cards);
    cards.resize(std::min(cards.size(), kCardsOnOffer));
    data.clear_exprewards();
    for (int cardId : cards) data.add_exprewards()->set_id(cardId);
    // The box follows the cards, so with four cards its index in a request is 4.
    DungeonReward& box = *data.add_exprewards();
    box.set_id(kBoxOnOffer);
    box.set_value(kBoxPrice);
}

void RegisterDungeonExchanges(Features& features) {
    features.OnRequest(BuyWithExp);
    features.OnRequest(BuyWithDiamonds);
}

}  // namespace Server

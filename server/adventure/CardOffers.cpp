/*
 * Draws cards from the hero's pool and puts them on offer, either as priced wares on a cell or as
 * a choice queued in the run's upgradechoice. Both ways share DrawCards, which is given a test for
 * the kinds of card that fit: kWaresByCell supplies it for a cell, and the award functions pass
 * their own. In a guide run the ordinary award comes from the script of FirstRun instead of a
 * draw.
 */
#include "server/adventure/CardOffers.h"

#include "game/rules/CardIds.h"
#include "game/tables/ACardConfig.h"
#include "game/tables/AdventureIds.h"
#include "game/tables/CardConfig.h"
#include "game/tables/CardlockConfig.h"
#include "protocol/collection.pb.h"
#include "server/adventure/FirstRun.h"
#include "server/battle/BattleSetup.h"

namespace Server {
namespace {

constexpr size_t kCardsInAnOffer = 3;

using CardTest = bool (*)(const CardConfigItem&);
bool IsEquipment(const CardConfigItem& card) { return card.type == CardKind::Equipment; }
bool IsItem(const CardConfigItem& card) { return card.type == CardKind::Item; }
bool IsNoItem(const CardConfigItem& card) { return !IsItem(card); }
bool IsDeckCard(const CardConfigItem& card) { return !IsItem(card) && !IsEquipment(card); }
bool IsUpgradable(const CardConfigItem& card) { return IsDeckCard(card) && card.upgrade != 0; }

const std::map<int, CardTest> kWaresByCell = {
    {CellId::Merchant, IsDeckCard},
    {CellId::DigCrew, IsEquipment},
    {CellId::Herbalist, IsItem},
    {CellId::LostSatchel, IsNoItem},
};

bool IsLocked(const Session& session, int cardId) {
    // A card without a row in CardlockConfig is open to everyone. One with a row stays locked
    // until its id is among the player's unlockcardids.
    return CardlockConfig::First([=](const CardlockConfigItem& lock) { return lock.cardId == cardId; }) &&
           !Contains(session.Read<collection::CollectionData>().unlockcardids(), cardId);
}

// Different cards of the hero's pool, each as likely as its weight.
std::vector<CardConfig::Row> DrawCards(Run& run, CardTest fits) {
    // The two lists grow together, so an index drawn from the weights also finds its card in the
    // pool.
    std::vector<CardConfig::Row> pool;
    std::vector<int> weights;
    for (int cardId : CardPoolOf(run.heroId())) {
        const auto card = CardConfig::GetItem(cardId);
        if (card->dungeonWeight <= 0 || !fits(*card) || IsLocked(run.session, cardId)) continue;
        pool.push_back(card);
        weights.push_back(card->dungeonWeight);
    }
    std::vector<CardConfig::Row> drawn;
    // Setting a drawn weight to 0 takes the card out of later draws: with weights 5, 3 and 2,
    // drawing the first leaves 0, 3 and 2. The limit by pool size ends the loop before all weights
    // are 0 when fewer than three cards fit.
    while (drawn.size() < std::min(kCardsInAnOffer, pool.size())) {
        const int index = run.random().Weighted(weights);
        weights[index] = 0;
        drawn.push_back(pool[index]);
    }
    return drawn;
}

void AddAward(Run& run, const std::vector<int>& cards) {
    // An empty list adds no choice, so the player is never asked to choose from nothing.
    if (!cards.empty()) run.info.add_upgradechoice()->mutable_cards()->Add(cards.begin(), cards.end());
}

// The form names the field to offer: id gives the drawn card itself, upgrade the id of its
// upgraded version. The latter needs IsUpgradable as the test, which drops cards whose upgrade is
// 0.
void AddAward(Run& run, CardTest fits, int CardConfigItem::*form) {
    std::vector<int> cards;
    for (const auto& card : DrawCards(run, fits)) cards.push_back((*card).*form);
    AddAward(run, cards);
}

}  // namespace

void StockCell(Run& run, Cell& cell) {
    cell.clear_cards();
    const auto wares = kWaresByCell.find(cell.cellid());
    if (wares == kWaresByCell.end()) return;
    // The cost of the cell's row is a percentage here: a card priced 80 on a cell with cost 150 is
    // offered for 120.
    const int percentOfPrice = ACardConfig::GetItem(cell.cellid())->cost;
    for (const auto& card : DrawCards(run, wares->second))
        AddOffer(run, cell, card->id, PercentOf(card->price, percentOfPrice));
}

void AddOffer(Run& run, Cell& cell, int cardId, int price) {
    adventure::CellCard& offer = *cell.add_cards();
    // ChooseCard finds the offer by this guid, so two offers of the same card on one cell stay
    // distinct.
    offer.set_guid(run.NewGuid());
    offer.set_cardid(cardId);
    offer.set_price(price);
}

void OfferAward(Run& run) {
    if (run.info.isguide()) return AddAward(run, FirstRunAward(run));
    AddAward(run, IsNoItem, &CardConfigItem::id);
}

void OfferUpgradedAward(Run& run) { AddAward(run, IsUpgradable, &CardConfigItem::upgrade); }

}  // namespace Server

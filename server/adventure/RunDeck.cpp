/*
 * Moves cards between a run's deck, its equipment slots and its item slots, and reports the
 * changes as log counts, events and mission progress. The public functions are built on three
 * helpers: AddToDeck merges copies into one entry, AddEntry makes an entry of its own for a slot,
 * and TakeCopy takes one copy out of either kind of list. TakeFromDeck adds the rule that the deck
 * may not become empty.
 */
#include "server/adventure/RunDeck.h"

#include "game/rules/CardIds.h"
#include "game/tables/CardConfig.h"
#include "server/adventure/Missions.h"
#include "server/core/Events.h"

namespace Server {
namespace {

void AddEntry(CardList& cards, int cardId) {
    adventure::CardInfo& entry = *cards.Add();
    entry.set_cardid(cardId);
    entry.set_count(1);
}

void AddToDeck(Run& run, int cardId) {
    CardList& deck = *run.info.mutable_cardinfos();
    const auto entry = std::ranges::find(deck, cardId, &adventure::CardInfo::cardid);
    if (entry == deck.end()) return AddEntry(deck, cardId);
    entry->set_count(entry->count() + 1);
}

bool TakeCopy(CardList& cards, int cardId) {
    const auto entry = std::ranges::find(cards, cardId, &adventure::CardInfo::cardid);
    if (entry == cards.end()) return false;
    entry->set_count(entry->count() - 1);
    // An entry goes with its last copy, so no entry with a count of 0 stays behind and the size of
    // a slot list equals the slots in use.
    if (entry->count() == 0) cards.erase(entry);
    return true;
}

void TakeFromDeck(Run& run, int cardId) {
    Require(TakeCopy(*run.info.mutable_cardinfos(), cardId), "the card is not in the deck");
    // Looks at the deck after the copy is gone, so the last card cannot be removed or put in a
    // slot.
    Require(run.info.cardinfos_size() > 0, "a deck needs a card");
}

}  // namespace

std::vector<int> CopiesIn(const CardList& cards) {
    std::vector<int> copies;
    // An entry of card 7 with count 2 and one of card 9 with count 1 give 7, 7, 9.
    for (const adventure::CardInfo& entry : cards) copies.insert(copies.end(), entry.count(), entry.cardid());
    return copies;
}

void PackStartingCards(Run& run, const Fighter& hero) {
    for (int cardId : hero.deck) AddToDeck(run, cardId);
    for (int cardId : hero.equips) AddEntry(*run.info.mutable_equips(), cardId);
    // Raised once for each entry: three copies of a card in the deck make one event, while two
    // equal pieces of equipment make two.
    for (const CardList* cards : {&run.info.cardinfos(), &run.info.equips()})
        for (const adventure::CardInfo& entry : *cards) run.session.Raise(CardObtained{entry.cardid()});
}

void GainCard(Run& run, int cardId) {
    AddToDeck(run, cardId);
    run.log().set_addcardcount(run.log().addcardcount() + 1);
    run.session.Raise(CardObtained{cardId});
    AdvanceMission(run, MissionId::AddCards);
}

void SpendItemCard(Run& run, int cardId) {
    // Without a copy in the item slots, nothing is counted and nothing is refused.
    if (TakeCopy(*run.info.mutable_items(), cardId)) run.log().set_useitemcount(run.log().useitemcount() + 1);
}

void RemoveCard(Run& run, int cardId) {
    TakeFromDeck(run, cardId);
    run.session.Raise(CardRemoved{cardId});
}

void UpgradeCard(Run& run, int cardId) {
    const int upgraded = Require(Require(CardConfig::Find(cardId), "no such card")->upgrade, "the card has no upgrade");
    // Of a card that is both worn and in the deck, the worn copy does more good.
    if (TakeCopy(*run.info.mutable_equips(), cardId)) {
        AddEntry(*run.info.mutable_equips(), upgraded);
    } else {
        // Added before the old copy is taken, because TakeFromDeck refuses to leave an empty deck
        // and a deck of one card could not be upgraded otherwise.
        AddToDeck(run, upgraded);
        TakeFromDeck(run, cardId);
    }
    run.log().set_upgradecardcount(run.log().upgradecardcount() + 1);
    run.session.Raise(CardObtained{upgraded});
    run.session.Raise(CardUpgraded{upgraded});
    AdvanceMission(run, MissionId::UpgradeCards);
}

void PutInSlot(Run& run, int cardId) {
    const int type = Require(CardConfig::Find(cardId), "no such card")->type;
    const bool isEquipment = type == CardKind::Equipment;
    Require(isEquipment || type == CardKind::Item, "the card fits no slot");
    CardList& slots = isEquipment ? *run.info.mutable_equips() : *run.info.mutable_items();
    // The limits come from the run, since the village's perks can raise them above the starting
    // numbers.
    Require(slots.size() < (isEquipment ? run.info.equipcount() : run.info.itemcount()), "the slots are full");
    TakeFromDeck(run, cardId);
    AddEntry(slots, cardId);
}

void TakeOutOfSlot(Run& run, int cardId) {
    // Equipment is searched first, and the item slots only if it has no such card, so one copy
    // moves at a time.
    Require(TakeCopy(*run.info.mutable_equips(), cardId) || TakeCopy(*run.info.mutable_items(), cardId),
            "the card is in no slot");
    AddToDeck(run, cardId);
}

bool UpgradeRandomCard(Run& run) {
    // Copies are drawn, not entries, so a card held twice is twice as likely. If the drawn card is
    // also worn, UpgradeCard improves the worn copy.
    std::vector<int> cards = CopiesIn(run.info.cardinfos());
    std::erase_if(cards, [](int cardId) { return CardConfig::GetItem(cardId)->upgrade == 0; });
    if (cards.empty()) return false;
    UpgradeCard(run, run.random().Pick(cards));
    return true;
}

}  // namespace Server

// The cards' half of the board.
#include <algorithm>

#include "game/rules/CardIds.h"
#include "game/rules/CardRules.h"
#include "game/tables/Value.h"
#include "server/battle/Board.h"

namespace Server::Combat {

using Type = BattleEventType;

bool Board::IsHandFull(int side) const { return player(side).handcards_size() >= Value::Int(Value::HandLimit); }

// The result holds a copy of the card and the place it had at the time of the call. It stays
// readable after the card has been taken out, which the moves below rely on, but its zone is
// outdated once the card moves.
std::optional<Placed> Board::Find(int guid) const {
    for (const Card& card : info().battlecards())
        if (card.guid() == guid) return Placed{card, Zone::Row, card.ownerindex()};
    for (const battle::BattlePlayer& holder : info().players()) {
        const std::pair<Zone, const Cards*> zones[] = {
            {Zone::Hand, &holder.handcards()}, {Zone::Items, &holder.items()}, {Zone::Equips, &holder.equips()}};
        for (const auto& [zone, cards] : zones)
            for (const Card& card : *cards)
                if (card.guid() == guid) return Placed{card, zone, holder.index()};
    }
    return std::nullopt;
}

Card Board::NewCard(int side, int cardId, bool temporary) {
    // The counter is part of the record, so a guid is not given twice in a battle. A card that
    // comes back from the graveyard counts as new and gets another guid.
    _record.set_lastguid(_record.lastguid() + 1);
    Card card;
    card.set_guid(_record.lastguid());
    card.set_cardid(cardId);
    card.set_ownerindex(side);
    card.set_istemp(temporary);
    return card;
}

bool Board::Draw(int side) {
    // Comes before the refill, so a full hand neither costs the top card nor turns the graveyard
    // into a deck.
    if (IsHandFull(side)) return false;
    if (player(side).deckcards().empty()) RefillDeck(side);
    // Still empty after the refill means that the graveyard had no cards either.
    if (player(side).deckcards().empty()) return false;

    // Index 0 is the top of the deck. The card is copied because the deletion in the next step
    // would destroy what a reference points to.
    const Card card = player(side).deckcards(0);
    edit(side).mutable_deckcards()->DeleteSubrange(0, 1);
    *edit(side).add_handcards() = card;
    EmitCard(Type::DrawCard, side, card);
    return true;
}

bool Board::AddToHand(int side, const Card& card) {
    if (IsHandFull(side)) return false;
    *edit(side).add_handcards() = card;
    EmitCard(Type::AddHandCard, side, card);
    return true;
}

bool Board::AddToItems(int side, const Card& card) {
    if (player(side).items_size() >= kMaxItems) return false;
    *edit(side).add_items() = card;
    EmitCard(Type::AddItem, side, card);
    return true;
}

bool Board::AddToEquips(int side, const Card& card) {
    if (player(side).equips_size() >= kMaxEquips) return false;
    *edit(side).add_equips() = card;
    EmitCard(Type::AddEquip, side, card);
    return true;
}

void Board::ShuffleIntoDeck(int side, const Card& card) {
    // A full deck swallows the card without an event. Callers that have already taken it out of
    // view do not get it back.
    if (player(side).deckcards_size() >= kMaxPile) return;
    SlipIntoDeck(side, card);
    ShowDeck(side);
}

int Board::TakeFromGraveyard(int side, int position) {
    auto& graveyard = *edit(side).mutable_graveyardcards();
    // The graveyard holds bare card ids, so the caller has to make a card from the result with
    // NewCard. The position counts from 0 and must lie within the pile.
    const int cardId = graveyard.at(position);
    graveyard.erase(graveyard.begin() + position);
    ShowGraveyard(side);
    return cardId;
}

void Board::Play(int guid, int cost) {
    const auto placed = Find(guid);
    if (!placed || (placed->zone != Zone::Hand && placed->zone != Zone::Items)) return;
    Take(*placed);
    // The cost is only reported to the client; paying it is a separate SetMana.
    EmitValues(Type::UseCard, {placed->side, guid, cost});
    if (CardRules::TypeOf(placed->card.cardid()) != CardKind::Item) {
        *ListOf(Zone::Row, placed->side).Add() = placed->card;
        return;
    }
    // An item is shown among the played items, so the client's entry for it in the central row is taken out again.
    *edit(placed->side).add_itemcards() = placed->card;
    Emit(Type::RemoveBattleCard, placed->side, {guid});
}

void Board::Wear(int guid) {
    const auto placed = Find(guid);
    if (!placed || placed->zone != Zone::Hand) return;
    Take(*placed);
    *edit(placed->side).add_equips() = placed->card;
    Emit(Type::UseEquip, placed->side, {guid});
}

void Board::MoveToRow(int guid) {
    const auto placed = Find(guid);
    if (!placed || placed->zone == Zone::Row) return;
    Take(*placed);
    *ListOf(Zone::Row, placed->side).Add() = placed->card;
    // The copy still names the zone that the card came from, although the card now lies in the
    // row. A card from the item bar is reported like one from the hand.
    Emit(placed->zone == Zone::Equips ? Type::RemoveEquip : Type::RemoveHandCards, placed->side, {guid});
}

// The side has to be given because a card in the row is placed under its owner, and the wearer can
// be the other side after a theft.
void Board::ReturnToEquips(int side, int guid) {
    const auto placed = Find(guid);
    if (!placed || placed->zone != Zone::Row) return;
    Take(*placed);
    *edit(side).add_equips() = placed->card;
    Emit(Type::BattleCardBackToEquip, side, {guid});
}

void Board::Update(const Card& card) {
    const auto placed = Find(card.guid());
    // No event can change a card of the item bar.
    if (!placed || placed->zone == Zone::Items) return;
    *std::ranges::find(ListOf(placed->zone, placed->side), card.guid(), &Card::guid) = card;
    const Type type = placed->zone == Zone::Row    ? Type::UpdateBattleCard
                      : placed->zone == Zone::Hand ? Type::UpdateHandCard
                                                   : Type::UpdateEquip;
    EmitCard(type, placed->side, card);
}

void Board::Discard(int guid) {
    const auto placed = Find(guid);
    if (!placed) return;
    // The card leaves view before it is buried, so the client never sees it in two places. Bury
    // works on the copy and goes by the card's owner, so stolen equipment ends in the graveyard of
    // the side it was stolen from.
    Vanish(guid);
    Bury(placed->card);
}

void Board::Vanish(int guid) {
    // RemoveBattleCard takes a card from the central row, so a card from elsewhere passes through
    // the row first. For a card that is already there this does nothing.
    MoveToRow(guid);
    // Looked up again because the move changed the zone, and with it perhaps the side: in the row
    // it is the owner's and no longer the wearer's.
    const auto placed = Find(guid);
    if (!placed) return;
    Take(*placed);
    Emit(Type::RemoveBattleCard, placed->side, {guid});
}

void Board::PutIntoDeck(int guid) {
    const auto placed = Find(guid);
    if (!placed || (placed->zone != Zone::Hand && placed->zone != Zone::Row)) return;
    Take(*placed);
    // A card from the row goes to a random place and is lost if the deck is full. A card from the
    // hand goes to the bottom instead, and its event carries the card itself.
    if (placed->zone == Zone::Row) {
        EmitValues(Type::BattleCardIntoDeck, {placed->side, guid});
        return ShuffleIntoDeck(placed->side, placed->card);
    }
    *edit(placed->side).add_deckcards() = placed->card;
    *Emit(Type::HandCardEnterDeck, placed->side, {guid}).add_deckcards() = placed->card;
}

void Board::ReturnToHand(int guid) {
    const auto placed = Find(guid);
    if (!placed || (placed->zone != Zone::Equips && placed->zone != Zone::Row)) return;
    // The card goes to its owner, not to its wearer: worn by side 0 but owned by side 1, it enters
    // the hand of side 1. If that hand is full, it stays where it is.
    const int owner = placed->card.ownerindex();
    if (IsHandFull(owner)) return;
    Take(*placed);
    *edit(owner).add_handcards() = placed->card;
    if (placed->zone == Zone::Equips) return EmitValues(Type::EquipBackToOwner, {placed->side, owner, guid});

    // The client moves the view but keeps the entry in its central row, and leaves an opponent's card face up.
    Emit(Type::BattleCardEnterHand, owner, {guid});
    Emit(Type::RemoveBattleCard, owner, {guid});
    if (owner == kOpponentSide) EmitCard(Type::UpdateHandCard, owner, placed->card);
}

void Board::Steal(int guid) {
    auto placed = Find(guid);
    if (!placed) return;
    // Cards in the row or the item bar match neither branch below and cannot be stolen, nor can a
    // card for which the thief has no room.
    const int thief = FoeOf(placed->side);
    if (placed->zone == Zone::Hand && !IsHandFull(thief)) {
        Take(*placed);
        // A card stolen from the hand changes its owner for good. Stolen equipment keeps its
        // owner, so ReturnToHand gives it back and Discard buries it on the owner's side.
        placed->card.set_ownerindex(thief);
        *edit(thief).add_handcards() = placed->card;
        Emit(Type::StealCard, placed->side, {guid});
    } else if (placed->zone == Zone::Equips && player(thief).equips_size() < kMaxEquips) {
        Take(*placed);
        *edit(thief).add_equips() = placed->card;
        // This event names the thief, whereas StealCard names the side that loses its card.
        Emit(Type::StealEquip, thief, {guid});
    }
}

void Board::Split(int guid, const std::vector<Card>& pieces) {
    MoveToRow(guid);
    const auto placed = Find(guid);
    if (!placed) return;
    Take(*placed);
    // The number in this event is the guid of the split card and not a side.
    Emit(Type::ReplaceBattleCard, guid).mutable_deckcards()->Assign(pieces.begin(), pieces.end());
    // The client has only swapped the views: this takes the entry out of its central row.
    Emit(Type::RemoveBattleCard, placed->side, {guid});
    for (const Card& piece : pieces) {
        // Asked anew for each piece, since the one before may have filled the hand. With one place
        // free, the first of two pieces enters the hand and the second is only removed from the
        // client's row.
        const bool fits = !IsHandFull(placed->side);
        if (fits) *edit(placed->side).add_handcards() = piece;
        Emit(fits ? Type::BattleCardEnterHand : Type::RemoveBattleCard, placed->side, {piece.guid()});
    }
    Bury(placed->card);
}

// The side matters only for the played items. The central row is emptied for both sides, from its
// end, and each card goes to its own owner's graveyard if Bury lets it.
void Board::ClearPlayedCards(int side) {
    while (!info().battlecards().empty()) Discard(info().battlecards().rbegin()->guid());
    if (player(side).itemcards().empty()) return;
    edit(side).clear_itemcards();
    Emit(Type::ClearItems, side);
}

Cards& Board::ListOf(Zone zone, int side) {
    switch (zone) {
        case Zone::Hand: return *edit(side).mutable_handcards();
        case Zone::Items: return *edit(side).mutable_items();
        case Zone::Equips: return *edit(side).mutable_equips();
        case Zone::Row: break;
    }
    // Both sides share the one row, so the side is ignored here.
    return *_record.mutable_info()->mutable_battlecards();
}

// Needs a result of Find from before any other move of that card, because the guid is looked up
// only in the zone and side noted there.
void Board::Take(const Placed& placed) {
    Cards& cards = ListOf(placed.zone, placed.side);
    cards.erase(std::ranges::find(cards, placed.card.guid(), &Card::guid));
}

// Temporary cards, items and allies do not come round again.
void Board::Bury(const Card& card) {
    const int type = CardRules::TypeOf(card.cardid());
    if (card.istemp() || type == CardKind::Item || type == CardKind::Ally) return;
    // A full graveyard drops the card for good, without an event.
    if (player(card.ownerindex()).graveyardcards_size() >= kMaxPile) return;
    edit(card.ownerindex()).add_graveyardcards(card.cardid());
    ShowGraveyard(card.ownerindex());
}

// At a random place, or in a scripted battle at the bottom.
void Board::SlipIntoDeck(int side, const Card& card) {
    Cards& deck = *edit(side).mutable_deckcards();
    *deck.Add() = card;
    // Swaps the new card with a random place, its own included. If it is the fifth card and the
    // roll is 1, it lands at index 1 and the card from there goes to the bottom. A scripted battle
    // makes no roll.
    if (!_record.scripted()) deck.SwapElements(Roll(deck.size()), deck.size() - 1);
}

void Board::RefillDeck(int side) {
    if (player(side).graveyardcards().empty()) return;
    // The deck is empty when Draw calls this, so placing the cards one by one in this way shuffles
    // them evenly. In a scripted battle they keep the order in which they were buried.
    for (int cardId : player(side).graveyardcards()) SlipIntoDeck(side, NewCard(side, cardId, false));
    edit(side).clear_graveyardcards();
    ShowGraveyard(side);
    ShowDeck(side);
}

void Board::ShowDeck(int side) { *Emit(Type::RefreshDeck, side).mutable_deckcards() = player(side).deckcards(); }

void Board::ShowGraveyard(int side) {
    *Emit(Type::UpdateGraveyard, side).mutable_intarrayparam() = player(side).graveyardcards();
}

}  // namespace Server::Combat

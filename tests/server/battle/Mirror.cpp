/*
 * Replays battle events on a copy of the battle, so that a test can compare what a client would
 * show with what the server holds. Apply finds out from the event's form whether it concerns a
 * fighter, a side or the central row, and passes it to the matching handler. The central row is
 * kept twice, as data and as views, and some events change only one of the two; the comparison
 * checks both. Events must be applied in the order they were sent, because looking up a card that
 * is not there throws.
 */
#include "tests/server/battle/Mirror.h"

#include <google/protobuf/util/message_differencer.h>

#include <algorithm>
#include <stdexcept>

#include "game/rules/BattleEventType.h"
#include "game/rules/CardIds.h"
#include "game/rules/CardRules.h"

using battle::BattleEvent;
using battle::BattlePlayer;
using Type = BattleEventType;

namespace {

using Card = battle::BattleHandCard;
using Cards = google::protobuf::RepeatedPtrField<Card>;

// Turns an event about an unknown card, token, skill or rune into an exception, where a silent
// skip would hide the mistake. The iterator points into the list and is no longer valid once the
// list is changed.
template <class List, class Key>
auto Entry(List* list, int id, Key key) {
    const auto found = std::ranges::find(*list, id, key);
    if (found == list->end()) throw std::runtime_error("an event names " + std::to_string(id) + ", which is not there");
    return found;
}

bool Has(const Cards& cards, int guid) { return std::ranges::count(cards, guid, &Card::guid) > 0; }

// Copies the card first, because erasing destroys the element the iterator points to.
Card Take(Cards* cards, int guid) {
    const auto found = Entry(cards, guid, &Card::guid);
    const Card card = *found;
    cards->erase(found);
    return card;
}

// Cards in hand and items are both played from here, so the hand is searched first and the items
// after it. A guid in neither throws.
Card TakeHeld(BattlePlayer& player, int guid) {
    return Take(Has(player.handcards(), guid) ? player.mutable_handcards() : player.mutable_items(), guid);
}

// Overwrites in place, so the card keeps its position, which the comparison takes into account.
void Replace(Cards* cards, const Card& card) { *Entry(cards, card.guid(), &Card::guid) = card; }

}  // namespace

// The views are copied from _info and not from the snapshot, which has been moved from by then.
// This relies on _info being declared before _rowViews.
Mirror::Mirror(battle::BattleInfo snapshot) : _info(std::move(snapshot)), _rowViews(_info.battlecards()) {}

void Mirror::Apply(const BattleEvent& event) {
    // Noted before the form is looked up, so types without one count as seen too.
    _typesSeen.insert(event.type());
    const BattleEventForm* form = FormOf(event.type());
    if (!form) return;  // a result, which changes no card
    switch (form->side) {
        case EventSide::None: return ApplyToRow(event);
        case EventSide::FirstEntry:
            // The first entry is the player's index, which is why the values in ApplyToFighter
            // start at a(1).
            return ApplyToFighter(event, _info.mutable_players()->at(event.intarrayparam().at(0)));
        case EventSide::Param: return ApplyToSide(event, _info.mutable_players()->at(event.intparam()));
    }
}

void Mirror::ApplyToFighter(const BattleEvent& event, BattlePlayer& player) {
    const auto a = [&event](int index) { return event.intarrayparam().at(index); };
    // Looks the token up when it is called and not here, so AddToken can create the entry first.
    const auto token = [&] { return Entry(player.mutable_tokens(), a(1), &battle::BattleToken::tokenid); };
    switch (static_cast<Type>(event.type())) {
        case Type::UseCard: {
            // The card is always added to the row's data, but its second copy goes to the player's
            // item cards when it is an item and to the views otherwise.
            const Card card = TakeHeld(player, a(1));
            *_info.add_battlecards() = card;
            *(CardRules::TypeOf(card.cardid()) == CardKind::Item ? player.add_itemcards() : _rowViews.Add()) = card;
            break;
        }
        case Type::AddToken:
            // A token the player already has gets no second entry; the fall through then sets its
            // count in either case.
            if (!CardRules::HasToken(player, a(1))) player.add_tokens()->set_tokenid(a(1));
            [[fallthrough]];
        case Type::UpdateToken: token()->set_intparam(a(2)); break;
        case Type::RemoveToken: player.mutable_tokens()->erase(token()); break;
        case Type::UpdateHp: player.set_hp(a(1)); break;
        case Type::UpdateMp: player.set_mp(a(1)); break;
        case Type::UpdateMaxHp: player.set_hpmax(a(1)); break;
        case Type::UpdateMaxMp: player.set_mpmax(a(1)); break;
        // Takes the card out of both rows and leaves the deck list as it is.
        case Type::BattleCardIntoDeck: LeaveRow(a(1)); break;
        // The equipment leaves this player and goes to the hand of the player named by a(1), who
        // may be the other one.
        case Type::EquipBackToOwner:
            *_info.mutable_players(a(1))->add_handcards() = Take(player.mutable_equips(), a(2));
            break;
        default: break;
    }
}

void Mirror::ApplyToSide(const BattleEvent& event, BattlePlayer& player) {
    // Relies on there being two players with the indexes 0 and 1.
    BattlePlayer& other = *_info.mutable_players(1 - player.index());
    const auto& values = event.intarrayparam();
    switch (static_cast<Type>(event.type())) {
        // The guid must be in the deck, but the card that enters the hand is the one sent with the
        // event.
        case Type::DrawCard: Take(player.mutable_deckcards(), event.handcard().guid()); [[fallthrough]];
        case Type::AddHandCard: *player.add_handcards() = event.handcard(); break;
        case Type::SwitchTurn:
            player.set_isinturn(true);
            other.set_isinturn(false);
            break;
        case Type::AddEquip: *player.add_equips() = event.handcard(); break;
        case Type::AddItem: *player.add_items() = event.handcard(); break;
        // This and the next two replace the whole list, so nothing from before survives.
        case Type::RefreshDeck: *player.mutable_deckcards() = event.deckcards(); break;
        case Type::UpdateGraveyard: *player.mutable_graveyardcards() = values; break;
        case Type::SelectCards: *player.mutable_selectcards() = values; break;
        case Type::RemoveEquip:
            for (int guid : values) EnterRow(Take(player.mutable_equips(), guid));
            break;
        case Type::RemoveHandCards:
            for (int guid : values) EnterRow(TakeHeld(player, guid));
            break;
        case Type::BattleCardBackToEquip:
            for (int guid : values) *player.add_equips() = LeaveRow(guid);
            break;
        case Type::HandCardEnterDeck:
            // The two lists run in parallel: the card for the guid at i is the deck card at i,
            // which may differ from the one that was held.
            for (int i = 0; i < values.size(); ++i) {
                TakeHeld(player, values[i]);
                *player.add_deckcards() = event.deckcards().at(i);
            }
            break;
        case Type::UpdateHandCard: Replace(player.mutable_handcards(), event.handcard()); break;
        case Type::UpdateEquip: Replace(player.mutable_equips(), event.handcard()); break;
        // Each list is asked separately and a missing card is no error, since an item or a
        // replaced card can be in one and not in the other.
        case Type::RemoveBattleCard:
            for (Cards* row : {_info.mutable_battlecards(), &_rowViews})
                if (Has(*row, values.at(0))) Take(row, values.at(0));
            break;
        // Only the view moves to the hand; the row's data keeps the card until another event
        // removes it.
        case Type::BattleCardEnterHand: *player.add_handcards() = Take(&_rowViews, values.at(0)); break;
        case Type::UseEquip: *player.add_equips() = TakeHeld(player, values.at(0)); break;
        // Here the player of the event gains the equipment, while in StealCard it is the one who
        // loses a card.
        case Type::StealEquip: *player.add_equips() = Take(other.mutable_equips(), values.at(0)); break;
        case Type::StealCard:
            *other.add_handcards() = TakeHeld(player, values.at(0));
            // The stolen card was added last, and its owner has to change with the hand it is in.
            other.mutable_handcards()->rbegin()->set_ownerindex(other.index());
            break;
        case Type::UpdateSkill:
            *Entry(player.mutable_skills(), event.skill().skillid(), &battle::BattleSkill::skillid) = event.skill();
            break;
        case Type::UpdateRune:
            *Entry(player.mutable_runes(), event.rune().runeid(), &battle::BattleRune::runeid) = event.rune();
            break;
        case Type::ChangeSkill: *player.mutable_skills() = event.skills(); break;
        case Type::ChangeState: player.set_herostate(values.at(0)); break;
        case Type::ClearItems: player.clear_itemcards(); break;
        // The screen keeps these two as marks on the hand.
        case Type::ChooseCard:
            // Looked up only for the exception: a chosen card must be among the views, and 0 means
            // that no choice is open.
            if (values.at(0) != 0) Entry(&_rowViews, values.at(0), &Card::guid);
            player.set_choosecardguid(values.at(0));
            break;
        case Type::ChooseSkillCard: player.set_chooseskillid(values.at(0)); break;
        default: break;
    }
}

void Mirror::ApplyToRow(const BattleEvent& event) {
    switch (static_cast<Type>(event.type())) {
        case Type::UpdateBattleCard:
            // The card must be in both lists, or the lookup throws.
            Replace(_info.mutable_battlecards(), event.handcard());
            Replace(&_rowViews, event.handcard());
            break;
        case Type::ReplaceBattleCard:
            // One view gives way to any number of cards, which join at the end of the row; the
            // data is not changed.
            Take(&_rowViews, event.intparam());
            _rowViews.MergeFrom(event.deckcards());
            break;
        default: break;
    }
}

void Mirror::EnterRow(const Card& card) { *_info.add_battlecards() = *_rowViews.Add() = card; }

// Throws if either list lacks the card, and returns the copy from the data.
Mirror::Card Mirror::LeaveRow(int guid) {
    Take(&_rowViews, guid);
    return Take(_info.mutable_battlecards(), guid);
}

std::string Mirror::DifferencesFrom(const battle::BattleInfo& server) const {
    battle::BattleInfo data = _info;
    // No handler sets the turn number, so it is taken from the server and left out of the
    // comparison.
    data.set_turn(server.turn());
    // The same battle with the views in place of the row's data, so one comparison serves for
    // both.
    battle::BattleInfo views = data;
    *views.mutable_battlecards() = _rowViews;

    std::string report;
    for (const battle::BattleInfo* shown : {&data, &views}) {
        // Equal bytes settle the usual case; the field by field report is made only when they
        // differ.
        if (shown->SerializeAsString() == server.SerializeAsString()) continue;
        google::protobuf::util::MessageDifferencer differencer;
        differencer.ReportDifferencesToString(&report);
        differencer.Compare(server, *shown);
    }
    return report;
}

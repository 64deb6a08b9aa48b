// A battle's state and the only ways to change it. Each change tells the client in the events that keep its mirror
// exact; no rule of the game is known here.
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "game/rules/BattleEventType.h"
#include "server/battle/record.pb.h"

namespace Server::Combat {

using Card = battle::BattleHandCard;
using Cards = google::protobuf::RepeatedPtrField<Card>;
using Events = std::vector<battle::BattleEvent>;

constexpr int kLocalSide = 0;
constexpr int kOpponentSide = 1;
constexpr int FoeOf(int side) { return 1 - side; }

// What the screen has room for, and what keeps a snapshot inside one frame.
constexpr int kMaxEquips = 8;
constexpr int kMaxItems = 6;
constexpr int kMaxPile = 300;
constexpr int kMaxMana = 99;
constexpr int kMaxStacks = 9999;
constexpr int kMaxHealth = 9'999'999;

enum class Zone { Hand, Items, Equips, Row };

// A card in view and where it lies. In the central row, its side is its owner.
struct Placed {
    Card card;
    Zone zone;
    int side;
};

class Board {
public:
    // Without a list the events are dropped, as when a move is only tried out.
    Board(stored::BattleRecord& record, Events* events) : _record(record), _events(events) {}

    stored::BattleRecord& record() const { return _record; }
    const battle::BattleInfo& info() const { return _record.info(); }
    const battle::BattlePlayer& player(int side) const { return info().players(side); }
    bool IsOver() const { return _record.has_result(); }
    bool IsHandFull(int side) const;
    std::optional<Placed> Find(int guid) const;

    // From 0 to count - 1.
    int Roll(int count);
    Card NewCard(int side, int cardId, bool temporary);

    // The fighters.
    void SwitchTurn(int side);
    void ShowHit(int side, int damage, int element);
    void SetHp(int side, int hp);
    void SetHpMax(int side, int hpMax);
    void SetMana(int side, int mana);
    void SetManaMax(int side, int manaMax);
    void SetToken(int side, int tokenId, int count);
    void RemoveToken(int side, int tokenId);
    void SetHeroState(int side, int state);
    void SetSkill(int side, const battle::BattleSkill& skill);
    void ReplaceSkill(int side, int oldSkillId, int newSkillId);
    void RemoveSkill(int side, int skillId);
    void SetRune(int side, const battle::BattleRune& rune);
    void ShowRune(int side, int runeId);

    // Questions; 0 or an empty list withdraws one. The opponent's are not shown.
    void AskForCard(int side, int askingGuid);
    void AskForSkill(int side, int skillId);
    void Offer(int side, const std::vector<int>& cardIds);

    // Cards that come into view. Each gives false when there is no room or no card.
    bool Draw(int side);
    bool AddToHand(int side, const Card& card);
    bool AddToItems(int side, const Card& card);
    bool AddToEquips(int side, const Card& card);

    // The piles.
    void ShuffleIntoDeck(int side, const Card& card);
    int TakeFromGraveyard(int side, int position);

    // Cards in view. A guid that is not where the move starts changes nothing.
    void Play(int guid, int cost);
    void Wear(int guid);
    void MoveToRow(int guid);
    void ReturnToEquips(int side, int guid);
    void Update(const Card& card);
    void Discard(int guid);
    void Vanish(int guid);
    void PutIntoDeck(int guid);
    void ReturnToHand(int guid);
    void Steal(int guid);
    // The card is discarded and the pieces take its place in the hand.
    void Split(int guid, const std::vector<Card>& pieces);
    void ClearPlayedCards(int side);

private:
    battle::BattlePlayer& edit(int side) { return *_record.mutable_info()->mutable_players(side); }
    Cards& ListOf(Zone zone, int side);
    void Take(const Placed& placed);
    void Bury(const Card& card);
    void SlipIntoDeck(int side, const Card& card);
    void RefillDeck(int side);
    void ShowDeck(int side);
    void ShowGraveyard(int side);
    battle::BattleEvent& Emit(BattleEventType type, int intParam, std::initializer_list<int> values = {});
    void EmitCard(BattleEventType type, int side, const Card& card);
    // For the types that carry their side among their values.
    void EmitValues(BattleEventType type, std::initializer_list<int> values) { Emit(type, 0, values); }

    stored::BattleRecord& _record;
    Events* _events;
    battle::BattleEvent _dropped;
};

}  // namespace Server::Combat

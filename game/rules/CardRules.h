// What a card costs and whether it can be played: pure functions over the battle messages, which the client's hand
// and the local server share.
#pragma once

#include <span>

#include "protocol/battle.pb.h"

namespace CardRules {

// A battle as one of its players sees it. It only refers to the messages, so make one for each question.
struct Side {
    // Throws unless the battle has two players and `index` names one.
    static Side Of(const battle::BattleInfo& battle, int index);

    const battle::BattleInfo& battle;
    const battle::BattlePlayer& self;
    const battle::BattlePlayer& enemy;
};

// How a cost compares with the table's.
enum class CostState { Equal = 0, Lower = 1, Higher = 2 };

// It may be negative, and stops at the ends of an int. A card without a table row costs 0.
int Cost(const Side& side, const battle::BattleHandCard& card);
CostState CompareCost(int cardId, int cost);

// Everything but where the card lies, which the caller knows. A card without a table row is never usable.
bool IsUsable(const Side& side, const battle::BattleHandCard& card);
// For a caller that knows the costs of the central row better than BattleInfo.battleCards does.
bool IsUsable(const Side& side, const battle::BattleHandCard& card, std::span<const int> rowCosts);

bool HasToken(const battle::BattlePlayer& player, int tokenId);
int GetTokenCount(const battle::BattlePlayer& player, int tokenId);
bool HasBattleCard(const battle::BattleInfo& battle, int cardId);
bool HasHandCardType(const battle::BattlePlayer& player, int type);
bool HasHandCardProp(const battle::BattlePlayer& player, int prop);
// The card's own property, else its row's; 0 without a row.
int GetHandCardProp(const battle::BattleHandCard& card);

// 0 without a row.
int TypeOf(int cardId);
// The first of the card's `var` values; 0 without one.
float FirstValue(int cardId);

}  // namespace CardRules

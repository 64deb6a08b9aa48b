// The player's possessions in PlayerInfo. Each change here checks, changes the account and tells the client.
#pragma once

#include <cstdint>
#include <vector>

#include "game/tables/GameConst.h"
#include "protocol/player.pb.h"
#include "server/core/Lists.h"
#include "server/core/Session.h"

namespace Server {

using Currency = GameConst::Coin::Id;
using StackType = GameConst::ItemType::Id;
// A mystery is its feature's to resolve into one of the others.
using RewardType = GameConst::RewardType::Id;

constexpr int kEmptyRuneSlot = -1;
constexpr int kFirstTrainingLevel = 1;
// More would not fit the frame of S2CPlayerInfo.
constexpr int kMaxRuneStones = 3000;

// Spending refuses when the player has too little, and both refuse a negative amount. Granting stops at the largest
// count that a message can carry.
int Balance(const Session& session, Currency currency);
void SetBalance(Session& session, Currency currency, int balance);
void Spend(Session& session, Currency currency, int64_t amount);
void Grant(Session& session, Currency currency, int64_t amount);

int ItemCount(const Session& session, int itemId);
void SpendItem(Session& session, int itemId, int64_t count);
void GrantItem(Session& session, int itemId, int64_t count);
// The damage or the health material of one of the player's heroes.
int RandomTrainingItem(Session& session);

int BoxCount(const Session& session, int boxId);
void SpendBox(Session& session, int boxId, int64_t count);
void GrantBox(Session& session, int boxId, int64_t count);

// A new stone of level 1; gives its guid, which is above 0. Refuses when the inventory is full.
int GrantRuneStone(Session& session, int runeId);

// Null for a hero that the player does not own.
const player::PlayerHero* FindHero(const Session& session, int heroId);
// Refuses for a hero that the player does not own. PushHero tells the client afterwards.
player::PlayerHero& EditHero(Session& session, int heroId);
void PushHero(Session& session, int heroId);
// False, and nothing changes, when the player owns the hero already.
bool GrantHero(Session& session, int heroId);

item::ItemInfo MakeStack(StackType type, int id, int64_t count);
// Not for arena tickets, which no stack can hold.
item::ItemInfo MakeStack(Currency currency, int64_t amount);
void Grant(Session& session, const item::ItemInfo& stack);
// Grants the stacks and has the client show them in its reward popup.
void GrantAndShow(Session& session, const std::vector<item::ItemInfo>& stacks);

// `id` names the rune or the item; currencies ignore it.
void GrantReward(Session& session, RewardType type, int id, int64_t count);

}  // namespace Server

// What the dungeon's levels, exchanges and seasons share. A season is a calendar month.
#pragma once

#include "protocol/dungeon.pb.h"
#include "server/core/Session.h"

namespace Server {

// Sends the whole DungeonData, with the player's place as it is now.
void PushDungeon(Session& session);

// They can be spent, and count towards the season's rank.
void WinDungeonDiamonds(Session& session, int amount);

// A monster for each level.
void PopulateDungeon(Session& session);
void ResetDungeonChallenges(Session& session);
void StockDungeonExchanges(Session& session);

}  // namespace Server

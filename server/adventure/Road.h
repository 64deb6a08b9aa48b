// A floor's cells: dealt from AdeckConfig onto the road, from which they move into the row as it empties.
#pragma once

#include <vector>

#include "game/tables/AdeckConfig.h"
#include "server/adventure/Run.h"

namespace Server {

// A row's id reads AAAFFNN: area, floor, and a number within the floor. The monsters come first, the boss last of them.
std::vector<AdeckConfig::Row> FloorPlan(int areaId, int floor);
// 0 for a floor without a plan.
int BossLevel(int areaId, int floor);

// Drops what is left of the last floor. The boss comes last.
void EnterFloor(Run& run, int floor);

// With its price and its offers.
Cell MakeCell(Run& run, int cellId);
Cell MakeMonsterCell(Run& run, int monsterId, bool isBoss);

// The boss and the way out: without them the floor could not be left.
bool IsEssential(const Cell& cell);

// Takes the cell out of the row and lays the next one.
void RemoveCell(Run& run, int guid);
// Counts a use, raises the cell's price, and removes a cell that is used up.
void UseCell(Run& run, int guid);
// Puts a cell on the road, `ahead` cells from its start.
void InsertCell(Run& run, const Cell& cell, int ahead);
// Fills the row from the road.
void LayCells(Run& run);

}  // namespace Server

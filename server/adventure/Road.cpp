/*
 * Deals a floor's cells and moves them from the hidden road into the row that the player sees.
 * EnterFloor shuffles the floor's plan, turns each row of it into a cell on the road and calls
 * LayCells, which fills the row from the road's start. RemoveCell calls LayCells again, so each
 * gap is filled from the right. The road lives in the run's state, the row and the preview in its
 * info.
 */
#include "server/adventure/Road.h"

#include "game/tables/ACardConfig.h"
#include "game/tables/AdventureIds.h"
#include "game/tables/EventCardConfig.h"
#include "server/adventure/CardOffers.h"
#include "server/adventure/Monsters.h"
#include "server/core/Events.h"

namespace Server {
namespace {

constexpr int kRowLength = 3;
constexpr int kPreviewLength = 3;
constexpr int kIdsPerLevel = 100;

// A plan names either a kind of cell or a group of kinds in EventCardConfig.
int DrawCellKind(Run& run, int kindOrGroup) {
    // A number that is no group is taken as a kind itself. Within a group, a kind joins the draw
    // from the floor given at the same index of aCardstage.
    const auto group = EventCardConfig::Find(kindOrGroup);
    if (!group) return kindOrGroup;
    std::vector<int> kinds;
    for (size_t index = 0; index < group->aCard.size(); ++index)
        if (group->aCardstage.at(index) <= run.info.curfloor()) kinds.push_back(group->aCard[index]);
    return run.random().Pick(kinds);
}

Cell DealCell(Run& run, const AdeckConfigItem& plan) {
    if (plan.monsterLevel == 0) return MakeCell(run, DrawCellKind(run, plan.cardId));
    const bool isBoss = plan.isBoss == 1;
    // On a bounty run the wanted monster takes the place of a drawn boss; 0 means that there is
    // none.
    const int wanted = isBoss ? run.state.bountymonster() : 0;
    return MakeMonsterCell(run, wanted != 0 ? wanted : DrawMonster(run, plan.monsterLevel, isBoss), isBoss);
}

// The events are shuffled among the monsters, which keep the plan's order, so the floor grows harder as it goes.
std::vector<AdeckConfig::Row> ShuffledPlan(Run& run) {
    const std::vector<AdeckConfig::Row> plan = FloorPlan(run.info.id(), run.info.curfloor());
    std::vector<AdeckConfig::Row> order;
    std::ranges::copy_if(plan, std::back_inserter(order), [](const auto& row) { return row->monsterLevel > 0; });
    Require(!order.empty() && order.back()->isBoss == 1, "the floor does not end with a boss");
    // An event goes in front of an existing entry, at an index below the present size, so nothing
    // lands behind the boss. The range grows with each insertion.
    for (const auto& row : plan)
        if (row->monsterLevel == 0) order.insert(order.begin() + run.random().Below(order.size()), row);
    return order;
}

void ShowPreview(Run& run) {
    // Cleared first, so that the old preview goes away for a hero without the ability too.
    run.info.clear_previewcells();
    if (run.info.abilityinfo().ablilityid() != AbilityId::Foresight) return;
    for (int index = 0; index < std::min(kPreviewLength, run.state.road_size()); ++index)
        *run.info.add_previewcells() = run.state.road(index);
}

}  // namespace

std::vector<AdeckConfig::Row> FloorPlan(int areaId, int floor) {
    // Dividing drops the row's own number: 10203 / 100 is 102, which is area 1 * 100 + floor 2.
    return AdeckConfig::Where(
        [=](const AdeckConfigItem& row) { return row.id / kIdsPerLevel == areaId * kIdsPerLevel + floor; });
}

int BossLevel(int areaId, int floor) {
    for (const auto& row : FloorPlan(areaId, floor))
        if (row->isBoss == 1) return row->monsterLevel;
    return 0;
}

void EnterFloor(Run& run, int floor) {
    // The floor is set before anything is dealt, because the plan and the groups of events both
    // read curfloor.
    run.info.set_curfloor(floor);
    run.info.clear_cellinfos();
    run.state.clear_road();
    for (const auto& plan : ShuffledPlan(run)) *run.state.add_road() = DealCell(run, *plan);
    LayCells(run);
}

Cell MakeCell(Run& run, int cellId) {
    // A plan's number that is neither a group nor a kind is refused here.
    const auto kind = Require(ACardConfig::GetItem(cellId), "no such kind of cell");
    Cell cell;
    cell.set_guid(run.NewGuid());
    cell.set_cellid(cellId);
    if (kind->typewindows != 0) cell.set_price(kind->cost);
    StockCell(run, cell);
    return cell;
}

Cell MakeMonsterCell(Run& run, int monsterId, bool isBoss) {
    Cell cell = MakeCell(run, isBoss ? CellId::Boss : CellId::Monster);
    cell.set_monsterid(monsterId);
    cell.set_isboss(isBoss);
    // Judged by the monsters fought on record, so one that was merely seen in a row still counts
    // as new.
    cell.set_isfirstmeet(!Contains(run.session.Read<stored::AdventureRecord>().foughtmonsters(), monsterId));
    return cell;
}

bool IsEssential(const Cell& cell) {
    return cell.isboss() || cell.cellid() == CellId::WayOnward || cell.cellid() == CellId::WayHome;
}

void RemoveCell(Run& run, int guid) {
    auto& row = *run.info.mutable_cellinfos();
    const auto cell = std::ranges::find(row, guid, &Cell::guid);
    Require(cell != row.end(), "no such cell");
    row.erase(cell);
    LayCells(run);
}

void UseCell(Run& run, int guid) {
    Cell& cell = run.cell(guid);
    const auto kind = ACardConfig::GetItem(cell.cellid());
    cell.set_usecount(cell.usecount() + 1);
    cell.set_price(cell.price() + kind->costInce);
    // Removal comes last, because it ends the life of the reference `cell`. With usetimes 2, the
    // first use leaves the cell in the row at its raised price and the second takes it out.
    if (cell.usecount() >= kind->usetimes) RemoveCell(run, guid);
}

void InsertCell(Run& run, const Cell& cell, int ahead) {
    auto& road = *run.state.mutable_road();
    *road.Add() = cell;
    // The new cell is swapped forward from the end, which keeps the others in order: A B C with D
    // at ahead 1 becomes A D B C. If ahead is past the end, it stays last. The count and the
    // preview follow at the next LayCells.
    for (int index = road.size() - 1; index > ahead; --index) road.SwapElements(index, index - 1);
}

void LayCells(Run& run) {
    auto& road = *run.state.mutable_road();
    while (run.info.cellinfos_size() < kRowLength && !road.empty()) {
        // A monster counts as met when it enters the row, not when it is dealt or previewed.
        if (road[0].monsterid() != 0) run.session.Raise(MonsterMet{road[0].monsterid()});
        *run.info.add_cellinfos() = road[0];
        road.erase(road.begin());
    }
    // Counts the cells still on the road, without those in the row.
    run.info.set_cellcount(road.size());
    ShowPreview(run);
}

}  // namespace Server

/*
 * Picks the monsters for a run's cells and turns a monster into a fighter of the area's strength.
 * DrawMonster filters the table by boss flag and locked areas, takes the best fit and notes it in
 * the run's state, which later draws consult.
 */
#include "server/adventure/Monsters.h"

#include <cstdlib>
#include <set>

#include "game/tables/AdvanAreaConfig.h"
#include "game/tables/MonsterConfig.h"
#include "server/adventure/Runs.h"

namespace Server {
namespace {

constexpr float kDamageShareOfCorruption = 0.5f;

std::set<int> LockedMonsters(const Session& session) {
    std::set<int> locked;
    for (const auto& area : AdvanAreaConfig::list())
        if (!IsAreaCleared(session, area->id)) locked.insert(area->unlockMonster.begin(), area->unlockMonster.end());
    return locked;
}

}  // namespace

int DrawMonster(Run& run, int level, bool isBoss) {
    const std::set<int> locked = LockedMonsters(run.session);
    auto monsters = MonsterConfig::Where([&](const MonsterConfigItem& monster) {
        return (monster.isBoss == 1) == isBoss && !locked.contains(monster.id);
    });
    Require(!monsters.empty(), "no monster is fit for the cell");
    run.random().Shuffle(monsters);
    // Pairs compare by distance first and by repetition second: for level 5, a level 5 monster
    // already dealt, (0, true), beats a new one of level 6, (1, false). Among equals the first
    // wins, so the shuffle decides.
    const auto misfit = [&](const MonsterConfig::Row& monster) {
        return std::pair(std::abs(monster->LEVEL - level), Contains(run.state.dealtmonsters(), monster->id));
    };
    const int monsterId = std::ranges::min(monsters, {}, misfit)->id;
    run.state.add_dealtmonsters(monsterId);
    return monsterId;
}

Fighter MonsterIn(int areaId, int monsterId) {
    // atoi takes the sign and stops at the percent sign: "+40%" gives 0.4, hence 0.4 more health
    // and 0.2 more damage.
    const float corruption = std::atoi(AdvanAreaConfig::GetItem(areaId)->lifeRate.c_str()) / 100.0f;
    Fighter monster = Fighter::Monster(monsterId);
    monster.AddHealthBonus(corruption);
    monster.dmgAdd += corruption * kDamageShareOfCorruption;
    return monster;
}

}  // namespace Server

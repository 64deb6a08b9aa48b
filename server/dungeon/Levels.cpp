// The dungeon's levels, their guards, and the challenges that a day allows.
#include <algorithm>

#include "game/tables/CampaignPrice.h"
#include "game/tables/DungeonConfig.h"
#include "game/tables/MonsterConfig.h"
#include "server/adventure/RunDeck.h"
#include "server/battle/Battles.h"
#include "server/core/Economy.h"
#include "server/dungeon/Dungeon.h"
#include "server/heroground/HeroGround.h"

namespace Server {
namespace {

using dungeon::DungeonData;

// The rules that the dungeon screen shows tell the player this figure.
constexpr int kDailyChallenges = 5;

// Bosses guard the repeatable levels. Of the monsters nearest in level, it is one that has guarded the fewest so far.
int DrawGuard(Session& session, const DungeonConfigItem& level, const DungeonData& data) {
    auto monsters = MonsterConfig::Where([&](const auto& monster) { return monster.isBoss == level.repeat; });
    Require(!monsters.empty(), "no monster is fit for the level");
    // ranges::min returns the first of equal elements, so the shuffle is what makes the choice
    // among equals random.
    session.random().Shuffle(monsters);
    const auto misfit = [&](const MonsterConfig::Row& monster) {
        // Pairs compare by the level's distance first and by earlier use second. For level 10, a
        // monster of level 9 that guards two levels gives (1, 2), an unused one of level 11 gives
        // (1, 0) and an unused one of level 13 gives (3, 0): the one of level 11 is drawn.
        return std::pair(std::abs(monster->LEVEL - level.level), std::ranges::count(data.monsterids(), monster->id));
    };
    return std::ranges::min(monsters, {}, misfit)->id;
}

void Challenge(Session& session, const dungeon::C2SBeginDungeonBattle& request) {
    auto& data = session.Edit<DungeonData>();
    const auto level = Require(DungeonConfig::Find(request.level()), "no such level");
    // Open are the levels already cleared and the next one: with currentlevel 3 and 10 guards, up
    // to level 4. The number of guards is the other limit, because level n takes its guard from
    // entry n - 1 below.
    Require(level->id <= std::min(data.currentlevel() + 1, data.monsterids_size()), "the level is locked");
    Require(data.curchallengetimes() < data.maxchallengetimes(), "no challenge is left");
    // Counted when the battle begins, and EndChallenge gives nothing back, so a lost battle uses
    // up a challenge too.
    data.set_curchallengetimes(data.curchallengetimes() + 1);

    BattleSetup battle{.type = BattleKind::Dungeon, .tag = level->id};
    // The bag's cards are then added to this fighter's deck, which belongs to the battle setup.
    battle.self = FighterOf(KeptHero(session, request.heroindex()), *session.FindAccount(session.account()));
    std::ranges::copy(CopiesIn(data.bagcards()), std::back_inserter(battle.self.deck));
    battle.enemy = Fighter::Monster(data.monsterids(level->id - 1));
    battle.enemy.AddHealthBonus(level->health);
    battle.enemy.dmgAdd += level->damage;
    PushDungeon(session);
    StartBattle(session, battle);
}

BattleVerdict EndChallenge(Session& session, const BattleOutcome& outcome) {
    if (!outcome.won) return {};
    auto& data = session.Edit<DungeonData>();
    const auto level = Require(DungeonConfig::Find(static_cast<int>(outcome.tag)), "no such level");
    // A deeper level than the next one was begun in the season before.
    const bool isNext = level->id == data.currentlevel() + 1;
    // With currentlevel 3, winning level 4 moves it to 4, while winning level 2 again leaves it at
    // 3. After a new season has set it to 0, a win at level 7 does not count as progress.
    if (isNext) data.set_currentlevel(level->id);

    dungeon::S2CDungeonBattleResult result;
    result.set_exp(level->exp);
    // Experience is paid for each win, diamonds only for the first clearing or on a repeatable
    // level. Winning an ordinary level with 50 points a second time gives 0 diamonds.
    result.set_diamond(isNext || level->repeat == 1 ? level->point : 0);
    data.set_dungeonexp(data.dungeonexp() + result.exp());
    WinDungeonDiamonds(session, result.diamond());
    session.Send(result);
    PushDungeon(session);
    session.Raise(DungeonLevelCleared{level->id});
    return {};
}

void BuyChallenge(Session& session, const dungeon::C2SDungeonBuyChallengeTimes&) {
    auto& data = session.Edit<DungeonData>();
    Require(data.buychallengetimes() < CampaignPrice::kMaxBoughtChallenges, "no more challenges are sold today");
    // The price depends on how many were bought before, so it is taken before the count goes up:
    // the first purchase asks for NextChallenge(0), the second for NextChallenge(1).
    Spend(session, Currency::Gold, CampaignPrice::NextChallenge(data.buychallengetimes()));
    data.set_buychallengetimes(data.buychallengetimes() + 1);
    // The limit rises and the used count stays: after 5 of 5, one purchase makes it 5 of 6. The
    // next reset returns the limit to 5, so an unused purchase lapses.
    data.set_maxchallengetimes(data.maxchallengetimes() + 1);
    PushDungeon(session);
}

}  // namespace

void PopulateDungeon(Session& session) {
    auto& data = session.Edit<DungeonData>();
    // DrawGuard counts the guards in this list while it is being filled, so last season's must be
    // gone first. Guards are added in the table's order, and Challenge finds them by level id, so
    // the ids must run 1, 2, 3 in that order.
    data.clear_monsterids();
    for (const auto& level : DungeonConfig::list()) data.add_monsterids(DrawGuard(session, *level, data));
}

// Clearing the bought count also returns the price to its first step.
void ResetDungeonChallenges(Session& session) {
    auto& data = session.Edit<DungeonData>();
    data.clear_curchallengetimes();
    data.clear_buychallengetimes();
    data.set_maxchallengetimes(kDailyChallenges);
}

void RegisterDungeonLevels(Features& features) {
    features.OnRequest(Challenge);
    features.OnRequest(BuyChallenge);
    OnBattleEnd(features, BattleKind::Dungeon, EndChallenge);
}

}  // namespace Server

/*
 * Builds the two sides of a battle from the config tables and answers what a hero can reach or be
 * offered. Hero and Monster find their row, copy its numbers and have DeckOf turn card ids and
 * amounts into one id a copy. Require refuses when a row that the fighter needs is missing, while
 * the lookups at the end give 0 instead. No state is kept between calls.
 */
#include "server/battle/BattleSetup.h"

#include <algorithm>
#include <cmath>

#include "game/tables/CardConfig.h"
#include "game/tables/DeckConfig.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/HerogrowConfig.h"
#include "game/tables/MercenaryConfig.h"
#include "game/tables/MonsterConfig.h"
#include "game/tables/Value.h"
#include "server/core/Refusal.h"

namespace Server {
namespace {

int AtLevelOrLast(const std::vector<int>& byLevel, int level) {
    // Levels count from 1 and indexes from 0. In a column of three entries, level 2 reads index 1,
    // level 5 the last entry and level 0 the first.
    return byLevel.empty() ? 0 : byLevel[std::clamp(level, 1, static_cast<int>(byLevel.size())) - 1];
}

std::vector<int> Copies(const std::vector<int>& cardIds, const std::vector<int>& amounts) {
    std::vector<int> copies;
    // Ids 7 and 9 with amounts 2 and 1 give 7, 7, 9. An id without an amount is left out, and a
    // negative amount counts as none, since insert would take it for a huge count.
    for (size_t i = 0; i < std::min(cardIds.size(), amounts.size()); ++i)
        copies.insert(copies.end(), std::max(amounts[i], 0), cardIds[i]);
    return copies;
}

std::vector<int> DeckOf(int deckId) {
    const auto deck = Require(DeckConfig::Find(deckId), "no such deck");
    return Copies(deck->cardId, deck->amount);
}

}  // namespace

Fighter Fighter::Hero(int heroId, int level) {
    const auto row = Require(HeroConfig::Find(heroId), "no such hero");
    const auto growth = Require(HerogrowConfig::Find(heroId), "the hero has no growth row");
    Fighter hero;
    hero.heroId = heroId;
    hero.level = level;
    hero.hp = hero.hpMax = Value::HeroHealthAt(level);
    hero.mp = AtLevelOrLast(growth->mp, level);
    hero.deal = AtLevelOrLast(growth->choupai, level);
    hero.deck = DeckOf(row->startcard);
    hero.skills = {row->skill1ID, row->skill2ID};
    return hero;
}

Fighter Fighter::Monster(int monsterId) {
    const auto row = Require(MonsterConfig::Find(monsterId), "no such monster");
    Fighter monster;
    monster.monsterId = monsterId;
    monster.level = row->LEVEL;
    monster.hp = monster.hpMax = row->baseHP;
    monster.mp = row->mana;
    monster.deal = row->cardDraw;
    monster.deck = DeckOf(row->startcard);
    monster.equips = Copies(row->equipID, row->equipAmount);
    if (row->skillid != 0) monster.skills = {row->skillid};
    for (int tokenId : row->mark) monster.tokens.push_back({tokenId});
    return monster;
}

void Fighter::AddHealthBonus(float fraction) {
    // Rounds to the nearest whole number: 30 health and a fraction of 0.25 make 37.5, so 38. A
    // second bonus builds on the raised health, while hpAdd only sums the fractions.
    const auto raised = [fraction](int health) { return static_cast<int>(std::lround(health * (1.0 + fraction))); };
    hp = raised(hp);
    hpMax = raised(hpMax);
    hpAdd += fraction;
}

int MaxHeroLevel(int heroId) {
    const auto growth = HerogrowConfig::Find(heroId);
    return growth ? static_cast<int>(growth->choupai.size()) : 0;
}

std::vector<int> CardPoolOf(int heroId) {
    std::vector<int> pool;
    for (const auto card : CardConfig::list())
        if (card->dungeonWeight > 0 && CardConfig::ClassColumn(*card, heroId) == 1) pool.push_back(card->id);
    return pool;
}

int MercenaryCardOf(int mercenaryId, int level) {
    const auto row = MercenaryConfig::Find(mercenaryId);
    return row ? AtLevelOrLast(row->card, level) : 0;
}

}  // namespace Server

// What a feature says to start a battle, and what it is told when the battle is over.
#pragma once

#include <cstdint>
#include <vector>

#include "server/core/Events.h"

namespace Server {

struct FighterRune {
    int id = 0;
    int level = 1;
};

struct FighterToken {
    int id = 0;
    int count = 0;
};

// One side of a battle. Lists of cards hold one id for each copy; ids without a table row are left out of the battle.
struct Fighter {
    // As the tables give them: full health, the level's mana and draw, the starting deck, skills and a monster's marks.
    static Fighter Hero(int heroId, int level);
    static Fighter Monster(int monsterId);

    // Raises the health by a fraction and records it in hpAdd for the tips.
    void AddHealthBonus(float fraction);

    int heroId = 0;
    int monsterId = 0;
    int level = 1;
    int hp = 1;
    int hpMax = 1;  // Final: a battle does not apply hpAdd again.
    int mp = 0;     // Mana each turn.
    int deal = 0;   // Cards drawn each turn.
    std::vector<int> deck;
    std::vector<int> equips;  // Worn from the start.
    std::vector<int> items;   // In the item bar; each can be used once.
    std::vector<int> skills;
    std::vector<FighterRune> runes;
    std::vector<FighterToken> tokens;
    int mercenaryCard = 0;  // Joins the opening hand; see MercenaryCardOf.
    float dmgAdd = 0;       // 0.25 makes every hit a quarter stronger.
    float hpAdd = 0;
};

struct BattleSetup {
    BattleKind type = BattleKind::Adventure;
    Fighter self;
    Fighter enemy;
    bool enemyStarts = false;
    // For the tutorial: nothing is shuffled, so both sides draw their decks in the order given and the first card of
    // a deck is the first of the hand.
    bool scripted = false;
    bool cannotLose = false;  // The player's health never falls below 1.
    int64_t tag = 0;          // The starter's own; it comes back in the outcome.
};

// The local player's side of a finished battle.
struct BattleOutcome {
    BattleKind type = BattleKind::Adventure;
    int64_t tag = 0;
    bool won = false;
    bool surrendered = false;
    int heroId = 0;
    int monsterId = 0;
    int hp = 0;  // 0 after a defeat; never above the hpMax that the fighter came with.
    int turns = 0;
    int damageDealt = 0;
    int damageTaken = 0;
    int skillsUsed = 0;
    std::vector<int> cardsPlayed;  // In order, equipment and items included.
    std::vector<int> itemsUsed;    // Those of Fighter::items that are spent.
};

// What the feature that started a battle makes of its outcome.
struct BattleVerdict {
    int score = 0;
    int coin = 0;
    // The finished battle is shown again after a login until it is dismissed: a run's offer to revive needs that.
    bool keepShown = false;
};

// The highest level that the hero's growth row describes; 0 without a row.
int MaxHeroLevel(int heroId);

// The cards that a hero may be offered: its profession's and the common ones, without upgraded forms. Their
// dungeonWeight says how often and their price for how many coins.
std::vector<int> CardPoolOf(int heroId);

// 0 for no mercenary.
int MercenaryCardOf(int mercenaryId, int level);

}  // namespace Server

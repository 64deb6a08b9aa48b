// The hero on a run: health, levels, coins and spoils.
#pragma once

#include "server/adventure/Run.h"
#include "server/battle/BattleSetup.h"

namespace item {
class ItemInfo;
}

namespace Server {

// A hero of level 1 with its starting deck, as trained and helped by the village.
void CreateHero(Run& run, int heroId);
// The hero as it would enter a battle now.
Fighter FighterOf(Run& run);

void Heal(Run& run, int amount);
void HealPercent(Run& run, int percent);
// Nothing on the map kills: both leave at least 1 health.
void Hurt(Run& run, int amount);
void AddMaxHealth(Run& run, int amount);
void AddMana(Run& run, int amount);

// Each new level restores all health and brings a choice of cards.
void GainExperience(Run& run, int amount);
// Of what the present level needs.
void GainExperiencePercent(Run& run, int percent);
void RaiseToLevel(Run& run, int level);

// A loss stops at 0.
void AddCoins(Run& run, int amount);
// Refuses when the coins do not cover the price.
void PayCoins(Run& run, int price);

// A rune that the hero may use and does not carry yet; nothing when none is left.
void GainRune(Run& run);

// Spoils go to the account at once, so a defeat does not take them back.
void GainSpoils(Run& run, const item::ItemInfo& stack);
// Of one of the hero's two training materials.
void GainMaterials(Run& run, int count);

}  // namespace Server

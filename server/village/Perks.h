// What the village's buildings and a hero's training bring to runs and battles.
#pragma once

#include "protocol/player.pb.h"
#include "server/core/Session.h"

namespace Server {

// Fractions are 0.25 for a quarter; all are 0 without their building.
struct VillagePerks {
    int healAfterBattle = 0;    // Witch's Cottage: health recovered after each victory
    int extraMaxHealth = 0;     // Greenhouse: added at the start of a run
    float healingBonus = 0;     // Bonfire: more health from whatever heals on the map
    float expBonus = 0;         // Chapel: more experience from monsters
    float removalDiscount = 0;  // Tavern: a removal costs price - trunc(removalDiscount * price)
    float coinBonus = 0;        // Jungle Lodge: more run coins from monsters
    int startingCoins = 0;      // Hideout
    int extraItemSlots = 0;     // Hideout
    int extraEquipSlots = 0;    // Hideout
    float goldBonus = 0;        // Academy: more gold brought home from a run
};
VillagePerks PerksOf(const Session& session);

// For Fighter::dmgAdd and Fighter::AddHealthBonus: the hero's training, and the Observatory's share of the damage.
struct HeroBonus {
    float damage = 0;
    float health = 0;
};
HeroBonus BonusOf(const player::PlayerInfo& owner, const player::PlayerHero& hero);

// 0 for a building that is not built.
int BuildingLevel(const Session& session, int buildingId);

}  // namespace Server

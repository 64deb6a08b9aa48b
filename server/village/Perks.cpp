/*
 * Turns the levels of the village's buildings into benefits for the player. Main effects come from
 * BuildingRules, while secondary ones are switched on by Has, which compares a building's level
 * with the effect's place in its table row. Some benefits are paid out by a handler registered for
 * each new day; the others are worked out from the player's record whenever PerksOf or BonusOf is
 * called, so no copy has to be kept in step with upgrades.
 */
#include "server/village/Perks.h"

#include <algorithm>

#include "game/rules/BuildingRules.h"
#include "game/rules/TrainingRules.h"
#include "game/tables/BuildingConfig.h"
#include "game/tables/BuildingId.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/HeroIncConfig.h"
#include "server/core/Economy.h"
#include "server/core/Features.h"

namespace Server {
namespace {

using BuildingRules::Effect;

// One of a building's secondary effects, by its position in upEffect2.
struct Extra {
    int building;
    int number;
};
constexpr Extra kSparePotion{BuildingId::Bonfire, 2};
constexpr Extra kTavernTakings{BuildingId::Tavern, 1};
constexpr Extra kItemSlot{BuildingId::Hideout, 1};
constexpr Extra kEquipSlot{BuildingId::Hideout, 2};
constexpr Extra kLessons{BuildingId::Academy, 1};

constexpr int kDailyMercenaryCoins = 5;
constexpr int kDailyMaterials = 2;

// The place of the number in var2 tells the level needed. With var2 holding 2 and then 1, effect 2
// needs level 1 and effect 1 needs level 2. A building that is not built has level 0 and so has no
// effect, and a number not in the list counts as absent.
bool Has(const Session& session, Extra extra) {
    const auto row = BuildingConfig::Find(extra.building);
    if (!row) return false;
    const auto position = std::ranges::find(row->var2, extra.number);
    return position != row->var2.end() && position - row->var2.begin() < BuildingLevel(session, extra.building);
}

// Picks one of the player's heroes at random and gives the two materials that TrainHero takes for
// that hero's damage and health training.
void GiveLessons(Session& session) {
    const int heroId = session.random().Pick(session.Read<player::PlayerInfo>().heroes()).id();
    const auto hero = HeroConfig::Find(heroId);
    if (!hero) return;
    GrantItem(session, hero->dmgneed, kDailyMaterials);
    GrantItem(session, hero->hpneed, kDailyMaterials);
}

void PayDailyPerks(Session& session) {
    // The potion is given only to a player who has none, so unused ones do not pile up day by day;
    // the coins below have no such limit.
    if (Has(session, kSparePotion) && Balance(session, Currency::RevivePotion) == 0)
        Grant(session, Currency::RevivePotion, 1);
    if (Has(session, kTavernTakings)) Grant(session, Currency::MercenaryCoin, kDailyMercenaryCoins);
    if (Has(session, kLessons)) GiveLessons(session);
}

}  // namespace

void RegisterPerks(Features& features) { features.OnNewDay(PayDailyPerks); }

int BuildingLevel(const Session& session, int buildingId) {
    return BuildingRules::Level(session.Read<player::PlayerInfo>(), buildingId);
}

// The casts to int drop any fraction, so an effect of 2.9 gives 2. The Hideout feeds three fields:
// its main effect gives the coins, and its two secondary effects give one slot each.
VillagePerks PerksOf(const Session& session) {
    const auto& owner = session.Read<player::PlayerInfo>();
    return {
        .healAfterBattle = static_cast<int>(Effect(owner, BuildingId::WitchCottage)),
        .extraMaxHealth = static_cast<int>(Effect(owner, BuildingId::Greenhouse)),
        .healingBonus = Effect(owner, BuildingId::Bonfire),
        .expBonus = Effect(owner, BuildingId::Chapel),
        .removalDiscount = Effect(owner, BuildingId::Tavern),
        .coinBonus = Effect(owner, BuildingId::JungleLodge),
        .startingCoins = static_cast<int>(Effect(owner, BuildingId::Hideout)),
        .extraItemSlots = Has(session, kItemSlot) ? 1 : 0,
        .extraEquipSlots = Has(session, kEquipSlot) ? 1 : 0,
        .goldBonus = Effect(owner, BuildingId::Academy),
    };
}

// The damage shares are added, not multiplied: 0.10 from training and 0.05 from the Observatory
// make 0.15. Health comes from training alone.
HeroBonus BonusOf(const player::PlayerInfo& owner, const player::PlayerHero& hero) {
    return {.damage = TrainingRules::Bonus(hero.damagelevel(), &HeroIncConfigItem::dmgInc) +
                      Effect(owner, BuildingId::Observatory),
            .health = TrainingRules::Bonus(hero.healthlevel(), &HeroIncConfigItem::hpInc)};
}

}  // namespace Server

#include "server/village/Perks.h"

#include <algorithm>

#include "game/tables/BuildingConfig.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/HeroIncConfig.h"
#include "server/core/Economy.h"
#include "server/core/Features.h"
#include "server/village/BuildingId.h"

namespace Server {
namespace {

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

float Effect(const Session& session, int buildingId) {
    const int level = BuildingLevel(session, buildingId);
    const auto row = BuildingConfig::Find(buildingId);
    return row && level >= 1 && level <= std::ssize(row->var) ? row->var[level - 1] : 0;
}

bool Has(const Session& session, Extra extra) {
    const auto row = BuildingConfig::Find(extra.building);
    if (!row) return false;
    const auto position = std::ranges::find(row->var2, extra.number);
    return position != row->var2.end() && position - row->var2.begin() < BuildingLevel(session, extra.building);
}

void GiveLessons(Session& session) {
    const int heroId = session.random().Pick(session.Read<player::PlayerInfo>().heroes()).id();
    const auto hero = HeroConfig::Find(heroId);
    if (!hero) return;
    GrantItem(session, hero->dmgneed, kDailyMaterials);
    GrantItem(session, hero->hpneed, kDailyMaterials);
}

void PayDailyPerks(Session& session) {
    if (Has(session, kSparePotion) && Balance(session, Currency::RevivePotion) == 0)
        Grant(session, Currency::RevivePotion, 1);
    if (Has(session, kTavernTakings)) Grant(session, Currency::MercenaryCoin, kDailyMercenaryCoins);
    if (Has(session, kLessons)) GiveLessons(session);
}

}  // namespace

void RegisterPerks(Features& features) { features.OnNewDay(PayDailyPerks); }

int BuildingLevel(const Session& session, int buildingId) {
    const player::BuildingInfo* building = FindById(session.Read<player::PlayerInfo>().buildings(), buildingId);
    return building ? building->level() : 0;
}

VillagePerks PerksOf(const Session& session) {
    return {
        .healAfterBattle = static_cast<int>(Effect(session, BuildingId::WitchCottage)),
        .extraMaxHealth = static_cast<int>(Effect(session, BuildingId::Greenhouse)),
        .healingBonus = Effect(session, BuildingId::Bonfire),
        .expBonus = Effect(session, BuildingId::Chapel),
        .removalDiscount = Effect(session, BuildingId::Tavern),
        .coinBonus = Effect(session, BuildingId::JungleLodge),
        .startingCoins = static_cast<int>(Effect(session, BuildingId::Hideout)),
        .extraItemSlots = Has(session, kItemSlot) ? 1 : 0,
        .extraEquipSlots = Has(session, kEquipSlot) ? 1 : 0,
        .goldBonus = Effect(session, BuildingId::Academy),
    };
}

HeroBonus BonusOf(const Session& session, int heroId) {
    HeroBonus bonus{.damage = Effect(session, BuildingId::Observatory)};
    if (const player::PlayerHero* hero = FindHero(session, heroId)) {
        bonus.damage += HeroIncConfig::BonusAt(hero->damagelevel(), &HeroIncConfigItem::dmgInc);
        bonus.health += HeroIncConfig::BonusAt(hero->healthlevel(), &HeroIncConfigItem::hpInc);
    }
    return bonus;
}

}  // namespace Server

// What a hero brings to a battle from the village.
#include "server/battle/Battles.h"
#include "server/core/Economy.h"
#include "server/village/Perks.h"

namespace Server {
namespace {

// Does nothing if the owner lacks this hero. The bonuses are added to what the fighter already
// has, so a second call would count the damage twice.
void OutfitFrom(Fighter& hero, const player::PlayerInfo& owner) {
    const player::PlayerHero* const owned = FindById(owner.heroes(), hero.heroId);
    if (!owned) return;

    const HeroBonus bonus = BonusOf(owner, *owned);
    hero.dmgAdd += bonus.damage;
    hero.AddHealthBonus(bonus.health);
    // Runes are added in slot order, and a slot whose guid matches no stone adds none. Order
    // matters when ids repeat, as OpenRecord keeps only the first rune of each id.
    for (int guid : {owned->runestone0(), owned->runestone1(), owned->runestone2()})
        for (const player::RuneStoneInfo& stone : owner.runestones())
            if (stone.guid() == guid) hero.runes.push_back({stone.id(), stone.level()});
    if (const auto* mercenary = FindById(owner.employees(), owned->employee()))
        hero.mercenaryCard = MercenaryCardOf(mercenary->id(), mercenary->level());
}

}  // namespace

void Outfit(Fighter& hero, const Account& owner) { OutfitFrom(hero, owner.Read<player::PlayerInfo>()); }
void Outfit(Fighter& hero, const Session& owner) { OutfitFrom(hero, owner.Read<player::PlayerInfo>()); }

}  // namespace Server

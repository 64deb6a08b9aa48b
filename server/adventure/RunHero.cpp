/*
 * Keeps the hero's health, mana, level, coins, runes and spoils during a run. CreateHero sets the
 * starting values from a trained Fighter and the village's perks; after that the run's own numbers
 * count, and FighterOf lays them over a freshly trained Fighter for battle. Experience leads
 * through LevelUp, which adds what training gives for one more level and offers cards. Health is
 * raised through Restore, which stops at the maximum, or set to full by LevelUp.
 */
#include "server/adventure/RunHero.h"

#include "game/rules/RuneRules.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/LevelUpConfig.h"
#include "game/tables/RuneConfig.h"
#include "server/adventure/CardOffers.h"
#include "server/adventure/Missions.h"
#include "server/adventure/RunDeck.h"
#include "server/battle/Battles.h"
#include "server/core/Economy.h"
#include "server/village/Perks.h"

namespace Server {
namespace {

constexpr int kStartingLevel = 1;
constexpr int kStartingCoins = 20;
constexpr int kStartingEquipmentSlots = 1;
constexpr int kStartingItemSlots = 2;
constexpr int kFoundRuneLevel = 1;

Fighter TrainedHero(Run& run, int level) {
    Fighter hero = Fighter::Hero(run.heroId(), level);
    Outfit(hero, run.session);
    return hero;
}

int ExperienceToLeave(int level) { return Require(LevelUpConfig::GetItem(level), "no such level")->innerExpneed; }

void Restore(Run& run, int health) { run.hero().set_hp(std::min(run.hero().hp() + health, run.hero().hpmax())); }

void LevelUp(Run& run) {
    adventure::HeroInfo& hero = run.hero();
    // Only the difference between two trained heroes is added, so maximum health won or lost on
    // the run stays. If training gives 50 at this level and 56 at the next, a hero with 65 gets
    // 71.
    const Fighter before = TrainedHero(run, hero.level());
    const Fighter after = TrainedHero(run, hero.level() + 1);
    hero.set_level(after.level);
    hero.set_expmax(ExperienceToLeave(after.level));
    AddMaxHealth(run, after.hpMax - before.hpMax);
    AddMana(run, after.mp - before.mp);
    // AddMaxHealth restored just the gain; this fills the rest.
    hero.set_hp(hero.hpmax());
    OfferAward(run);
}

}  // namespace

void CreateHero(Run& run, int heroId) {
    adventure::HeroInfo& hero = run.hero();
    hero.set_heroid(heroId);
    const Fighter fresh = TrainedHero(run, kStartingLevel);
    hero.set_level(fresh.level);
    hero.set_expmax(ExperienceToLeave(fresh.level));
    const VillagePerks perks = PerksOf(run.session);
    // A new run's hero begins with 0 health of 0, so raising the maximum also fills it up.
    AddMaxHealth(run, fresh.hpMax + perks.extraMaxHealth);
    AddMana(run, fresh.mp);

    run.info.mutable_abilityinfo()->set_ablilityid(HeroConfig::GetItem(heroId)->abilltyID);
    run.info.set_coin(kStartingCoins + perks.startingCoins);
    // There is a slot for each piece of starting equipment, and the perk comes on top: two pieces
    // and one extra slot make 3.
    run.info.set_equipcount(std::max<int>(kStartingEquipmentSlots, fresh.equips.size()) + perks.extraEquipSlots);
    run.info.set_itemcount(kStartingItemSlots + perks.extraItemSlots);
    PackStartingCards(run, fresh);
}

Fighter FighterOf(Run& run) {
    Fighter fighter = TrainedHero(run, run.hero().level());
    // Training gives the values of a fresh hero, so those that the run has changed are replaced.
    // Mana is taken from the maximum, so a battle begins with all of it.
    fighter.hp = run.hero().hp();
    fighter.hpMax = run.hero().hpmax();
    fighter.mp = run.hero().mpmax();
    fighter.deck = CopiesIn(run.info.cardinfos());
    fighter.equips = CopiesIn(run.info.equips());
    fighter.items = CopiesIn(run.info.items());
    for (const adventure::RuneInfo& rune : run.info.runeinfos()) fighter.runes.push_back({rune.runeid(), rune.level()});
    return fighter;
}

// The village's bonus applies here and not in Restore, so gains from a higher maximum or a new
// level are not increased by it. Healing 10 with a bonus of 0.25 gives 12.5, rounded to 13.
void Heal(Run& run, int amount) { Restore(run, WithBonus(amount, PerksOf(run.session).healingBonus)); }

void HealPercent(Run& run, int percent) { Heal(run, PercentOf(run.hero().hpmax(), percent)); }

void Hurt(Run& run, int amount) { run.hero().set_hp(std::max(run.hero().hp() - amount, 1)); }

void AddMaxHealth(Run& run, int amount) {
    run.hero().set_hpmax(std::max(run.hero().hpmax() + amount, 1));
    // A loss restores 0, which still cuts health down to the new maximum: 30 of 40 with -15
    // becomes 25 of 25.
    Restore(run, std::max(amount, 0));
}

void AddMana(Run& run, int amount) {
    run.hero().set_mpmax(run.hero().mpmax() + amount);
    run.hero().set_mp(run.hero().mpmax());
}

void GainExperience(Run& run, int amount) {
    adventure::HeroInfo& hero = run.hero();
    int experience = hero.exp() + amount;
    while (experience >= hero.expmax() && hero.level() < MaxHeroLevel(run.heroId())) {
        // Taken off before LevelUp, which replaces expmax with the next level's need. With 5 held,
        // 30 gained and needs of 20 and then 25, one level is reached and 15 remain.
        experience -= hero.expmax();
        LevelUp(run);
        AdvanceMission(run, MissionId::GainLevels);
    }
    // The loop can leave more than expmax at the hero's highest level; the surplus is dropped and
    // the bar stays full.
    hero.set_exp(std::min(experience, hero.expmax()));
}

void GainExperiencePercent(Run& run, int percent) { GainExperience(run, PercentOf(run.hero().expmax(), percent)); }

// Stops at the hero's highest level. Unlike GainExperience, it leaves experience and the
// GainLevels mission alone.
void RaiseToLevel(Run& run, int level) {
    while (run.hero().level() < std::min(level, MaxHeroLevel(run.heroId()))) LevelUp(run);
}

void AddCoins(Run& run, int amount) { run.info.set_coin(std::max(run.info.coin() + amount, 0)); }

void PayCoins(Run& run, int price) {
    Require(run.info.coin() >= price, "too few coins");
    AddCoins(run, -price);
    // A price of 0 passes and does not move the mission, as AdvanceMission ignores it.
    AdvanceMission(run, MissionId::SpendCoins, price);
}

// Never a skill rune, as the one button belongs to the stone that the hero wears.
void GainRune(Run& run) {
    // FighterOf joins the runes found on the run to those that the hero set out with, so neither
    // kind is found again.
    const std::vector<FighterRune> carried = FighterOf(run).runes;
    const auto runes = RuneConfig::Where([&](const RuneConfigItem& rune) {
        return rune.color < RuneRules::kSkillColor && RuneRules::SuitsHero(rune, run.heroId()) &&
               std::ranges::find(carried, rune.id, &FighterRune::id) == carried.end();
    });
    if (runes.empty()) return;
    adventure::RuneInfo& found = *run.info.add_runeinfos();
    found.set_runeid(run.random().Pick(runes)->id);
    found.set_level(kFoundRuneLevel);
}

void GainSpoils(Run& run, const item::ItemInfo& stack) {
    if (stack.itemcount() <= 0) return;
    // The account is paid here. The list below is the run's tally, which merges stacks of the same
    // type and id: 3 and then 2 make one entry of 5.
    Grant(run.session, stack);
    for (item::ItemInfo& held : *run.info.mutable_gotitems())
        if (held.itemtype() == stack.itemtype() && held.itemid() == stack.itemid())
            return held.set_itemcount(held.itemcount() + stack.itemcount());
    *run.info.add_gotitems() = stack;
}

void GainMaterials(Run& run, int count) {
    const auto hero = HeroConfig::GetItem(run.heroId());
    const int material = run.random().Pick(std::array{hero->dmgneed, hero->hpneed});
    GainSpoils(run, MakeStack(StackType::Item, material, count));
}

}  // namespace Server

// Buying a building's second hero, and training heroes.
#include "game/rules/TrainingRules.h"
#include "game/tables/BuildingConfig.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/HeroIncConfig.h"
#include "server/core/Economy.h"
#include "server/core/Events.h"
#include "server/core/Features.h"
#include "server/village/Perks.h"

namespace Server {
namespace {

// The needtype value that means gold; with any other value PayForTraining takes items.
constexpr int kPaidInGold = 1;

void UnlockHero(Session& session, const player::C2SUnlockHero& request) {
    const auto building = Require(BuildingConfig::Find(request.buildingid()), "no such building");
    Require(BuildingLevel(session, building->id) > 0, "the building is not built");
    Require(building->hero2 != 0, "the building has no second hero");
    // herocost is one number for both currencies, and heroXuezuan alone decides whether it means
    // diamonds or gold.
    Spend(session, building->heroXuezuan == 1 ? Currency::Diamond : Currency::Gold, building->herocost);
    Require(GrantHero(session, building->hero2), "the player has the hero already");
}

// The meaning of amount follows needType: an amount of gold, with itemId ignored, or a number of
// pieces of itemId.
void PayForTraining(Session& session, int needType, int itemId, int amount) {
    if (needType == kPaidInGold)
        Spend(session, Currency::Gold, amount);
    else
        SpendItem(session, itemId, amount);
}

void TrainHero(Session& session, const player::C2SUpgradeHero& request) {
    const auto row = Require(HeroConfig::Find(request.heroid()), "no such hero");
    // Held by reference, because a copy would lose the new level set below.
    player::PlayerHero& hero = EditHero(session, row->id);
    const bool isDamage = request.dmgorhealth();
    const int level = isDamage ? hero.damagelevel() : hero.healthlevel();
    Require(!TrainingRules::IsTopLevel(level), "the training is at its last level");
    // The step is looked up under the level reached so far: training from 3 to 4 is priced by the
    // row for 3.
    const auto step = Require(HeroIncConfig::Find(level), "the training is at no level of the table");
    // Damage and health are trained separately, each with its own level. The hero's row names the
    // item, while the step says how much is needed and whether gold is taken instead. Payment
    // comes before the new level is set.
    if (isDamage) {
        PayForTraining(session, step->needtype1, row->dmgneed, step->dmgItemneed);
        hero.set_damagelevel(level + 1);
    } else {
        PayForTraining(session, step->needtype2, row->hpneed, step->hpItemneed);
        hero.set_healthlevel(level + 1);
    }
    // Last, because the hero's record is what makes the screen read the purse again.
    PushHero(session, row->id);
    // The event carries the level just reached, not the one that priced the step.
    session.Raise(HeroTrained{row->id, isDamage, level + 1});
}

}  // namespace

void RegisterHeroes(Features& features) {
    features.OnRequest(UnlockHero);
    features.OnRequest(TrainHero);
}

}  // namespace Server

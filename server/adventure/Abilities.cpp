/*
 * Carries out the abilities a player can use on the adventure map. UseAbility checks that the
 * ability is ready, finds its effect in kAbilities, runs it on the target cell and then starts the
 * cooldown. RestAbility counts that cooldown down, and SpringAmbush cashes in the mark that Ambush
 * has left on a cell.
 */
#include "server/adventure/Abilities.h"

#include "game/tables/AbilityConfig.h"
#include "game/tables/AdventureIds.h"
#include "server/adventure/AbilityAmountConfig.h"
#include "server/adventure/CardOffers.h"
#include "server/adventure/Road.h"
#include "server/adventure/RunDeck.h"
#include "server/adventure/RunHero.h"
#include "server/core/Features.h"

namespace Server {
namespace {

int AmountOf(AbilityId::Id ability) { return AbilityAmountConfig::GetItem(ability)->amount; }

void SecondWind(Run& run, int) {
    // Refused rather than wasted: a failed Require ends the request before the cooldown starts.
    Require(run.hero().hp() < run.hero().hpmax(), "the hero is unhurt");
    HealPercent(run, AmountOf(AbilityId::SecondWind));
}

void Restock(Run& run, int guid) {
    Cell& shop = run.cell(guid);
    Require(CellId::IsShop(shop.cellid()), "not a shop");
    StockCell(run, shop);
}

void Ambush(Run& run, int guid) {
    Require(run.cell(guid).monsterid(), "no monster to ambush");
    // Keeps a guid in the list at most once.
    Require(!Contains(run.state.ambushedcells(), guid), "the ambush is laid already");
    run.state.add_ambushedcells(guid);
}

// Behind everything else on the road, but never behind the boss.
int PlaceBeforeBoss(const Run& run) {
    // The position of the first essential cell, or the road's length when it holds none, which
    // puts the new cell last.
    return std::ranges::find_if(run.state.road(), IsEssential) - run.state.road().begin();
}

// Only the kind of cell is repeated: MakeCell builds a new one from the id, so nothing the old
// cell has gathered is copied.
void Echo(Run& run, int guid) {
    const Cell& cell = run.cell(guid);
    Require(cell.monsterid() == 0 && !IsEssential(cell), "the cell cannot come again");
    InsertCell(run, MakeCell(run, cell.cellid()), PlaceBeforeBoss(run));
    LayCells(run);
}

void Detour(Run& run, int guid) {
    // A copy, not a reference, as it goes to the end of the road under a new guid while the
    // original is removed by its old one.
    Cell cell = run.cell(guid);
    Require(run.state.road_size() > 0, "nothing can take its place");
    cell.set_guid(run.NewGuid());
    InsertCell(run, cell, run.state.road_size());
    RemoveCell(run, guid);
}

void Transmute(Run& run, int guid) {
    // Replacing an essential cell with a chest would take it off the floor for good.
    Require(!IsEssential(run.cell(guid)), "the floor needs the cell");
    InsertCell(run, MakeCell(run, CellId::TreasureChest), 0);
    RemoveCell(run, guid);
}

void BloodPact(Run& run, int) {
    Hurt(run, AmountOf(AbilityId::BloodPact));
    OfferUpgradedAward(run);
}

// Never down to 0, which would make an offer a gift.
int Haggled(int price) { return price - PercentOf(price, AmountOf(AbilityId::Haggle)); }

void Haggle(Run& run, int guid) {
    Cell& cell = run.cell(guid);
    // Cards with a price of 0 are not for sale. The first card stands for the whole offer.
    const bool sellsCards = cell.cards_size() > 0 && cell.cards(0).price() > 0;
    Require(sellsCards || cell.cellid() == CellId::Tavern, "nothing to haggle over");
    cell.set_price(Haggled(cell.price()));
    for (adventure::CellCard& offer : *cell.mutable_cards()) offer.set_price(Haggled(offer.price()));
}

// An ability without an entry cannot be used by request. Recovery is one: it works by itself in
// RestAbility. Effects that need no target ignore the guid.
const std::map<int, void (*)(Run&, int targetGuid)> kAbilities = {
    {AbilityId::SecondWind, SecondWind},
    {AbilityId::Study, [](Run& run, int) { GainExperiencePercent(run, AmountOf(AbilityId::Study)); }},
    {AbilityId::Restock, Restock},
    {AbilityId::Scavenge, [](Run& run, int) { AddCoins(run, AmountOf(AbilityId::Scavenge)); }},
    {AbilityId::Hone, [](Run& run, int) { Require(UpgradeRandomCard(run), "no card can be upgraded"); }},
    {AbilityId::Toughen, [](Run& run, int) { AddMaxHealth(run, AmountOf(AbilityId::Toughen)); }},
    {AbilityId::Inspiration, [](Run& run, int) { OfferAward(run); }},
    {AbilityId::Ambush, Ambush},
    {AbilityId::Echo, Echo},
    {AbilityId::Detour, Detour},
    {AbilityId::Transmute, Transmute},
    {AbilityId::BloodPact, BloodPact},
    {AbilityId::Haggle, Haggle},
};

void UseAbility(Session& session, const adventure::C2SUseAbility& request) {
    Run run = Run::OnMap(session);
    adventure::AbilityInfo& ability = *run.info.mutable_abilityinfo();
    Require(ability.colddown() <= 0, "the ability is not ready");
    const auto effect = kAbilities.find(ability.ablilityid());
    Require(effect != kAbilities.end(), "the ability cannot be used");
    effect->second(run, request.param1());
    // Set after the effect, so that a refused use leaves the ability ready and uncounted.
    ability.set_colddown(AbilityConfig::GetItem(ability.ablilityid())->cold);
    run.log().set_abilityusecount(run.log().abilityusecount() + 1);
    run.Push();
}

}  // namespace

// One step of rest: a cooldown of 3 is over after three calls, and further calls leave it at 0.
// Recovery heals at each call, whatever the cooldown.
void RestAbility(Run& run) {
    adventure::AbilityInfo& ability = *run.info.mutable_abilityinfo();
    ability.set_colddown(std::max(ability.colddown() - 1, 0));
    if (ability.ablilityid() == AbilityId::Recovery) Heal(run, AmountOf(AbilityId::Recovery));
}

// Takes a share of the health the monster has at this moment. The mark stays on the cell, so a
// second call for the same fighter would take a further share.
void SpringAmbush(const Run& run, int cellGuid, Fighter& monster) {
    if (Contains(run.state.ambushedcells(), cellGuid)) monster.hp -= PercentOf(monster.hp, AmountOf(AbilityId::Ambush));
}

// A run in which the ability is still ready tells the client of a refusal.
void RegisterAbilities(Features& features) { features.OnRequest(UseAbility, PushRunIfAny); }

}  // namespace Server

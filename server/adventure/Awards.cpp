// The answer to a choice of cards: take one, or give them up for an offering.
#include "game/tables/XianjiConfig.h"
#include "server/adventure/RunDeck.h"
#include "server/adventure/RunHero.h"
#include "server/core/Events.h"
#include "server/core/Features.h"
#include "server/village/Perks.h"

namespace Server {
namespace {

// XianjiConfig.type
enum class OfferingType { MaxHealth = 1, Coins, Experience, Upgrades, EquipmentSlots, ItemSlots, Mana, Runes };

// Both answers, taking a card and making an offering, go through here, so either one uses up the
// oldest waiting choice. The choice is copied because erasing it destroys the element in the list.
adventure::UpgradeChoice TakeFirstChoice(Run& run) {
    auto& choices = *run.info.mutable_upgradechoice();
    Require(!choices.empty(), "no award is waiting");
    const adventure::UpgradeChoice first = choices[0];
    choices.erase(choices.begin());
    return first;
}

void TakeAward(Session& session, const adventure::C2SAdventureUpgradeAward& request) {
    Run run = Run::OnMap(session);
    // Only the cards of the oldest choice count; a card from a later choice is refused.
    Require(Contains(TakeFirstChoice(run).cards(), request.cardid()), "the card is not on offer");
    GainCard(run, request.cardid());
    run.Push();
}

bool IsUnlocked(const Session& session, const XianjiConfigItem& offering) {
    // An offering with no building is open to everyone. One that names a building needs at least
    // level 1 of it, even if its buildingLv is 0.
    return offering.building <= 0 || BuildingLevel(session, offering.building) >= std::max(offering.buildingLv, 1);
}

// For upgrades and runes the amount is a number of repeats, so 3 upgrades three randomly chosen
// cards one after another, and 0 or less does nothing. For the other types it is handed on or
// added as it is. A type outside the enum matches no case and changes nothing.
void Apply(Run& run, OfferingType type, int amount) {
    switch (type) {
        case OfferingType::MaxHealth: return AddMaxHealth(run, amount);
        case OfferingType::Coins: return AddCoins(run, amount);
        case OfferingType::Experience: return GainExperiencePercent(run, amount);
        case OfferingType::EquipmentSlots: return run.info.set_equipcount(run.info.equipcount() + amount);
        case OfferingType::ItemSlots: return run.info.set_itemcount(run.info.itemcount() + amount);
        case OfferingType::Mana: return AddMana(run, amount);
        case OfferingType::Upgrades:
            while (amount-- > 0) UpgradeRandomCard(run);
            return;
        case OfferingType::Runes:
            while (amount-- > 0) GainRune(run);
            return;
    }
}

void MakeOffering(Session& session, const adventure::C2SAdventureOffering&) {
    Run run = Run::OnMap(session);
    TakeFirstChoice(run);
    // Only rows whose building requirement is met take part, so the pick below cannot land on a
    // locked offering.
    const auto unlocked = XianjiConfig::Where([&](const XianjiConfigItem& row) { return IsUnlocked(session, row); });
    Require(!unlocked.empty(), "no offering is unlocked");
    const auto offering = run.random().Pick(unlocked);
    Apply(run, static_cast<OfferingType>(offering->type), offering->moreGet);
    run.info.set_offeringtimes(run.info.offeringtimes() + 1);
    session.Raise(OfferingMade{offering->id});

    // In the other order the map would open the next award over the roulette.
    run.Push();
    session.Send<adventure::S2CAdventureOffering>(offering->id);
}

}  // namespace

void RegisterAwards(Features& features) {
    features.OnRequest(TakeAward);
    features.OnRequest(MakeOffering);
}

}  // namespace Server

// Taking, upgrading and removing cards at a cell, and moving them between the deck and the slots.
#include "game/tables/ACardConfig.h"
#include "game/tables/AdventureIds.h"
#include "server/adventure/Road.h"
#include "server/adventure/RunDeck.h"
#include "server/adventure/RunHero.h"
#include "server/core/Features.h"
#include "server/village/Perks.h"

namespace Server {
namespace {

void ChooseCard(Session& session, const adventure::C2SAdventureChooseCard& request) {
    Run run = Run::OnMap(session);
    Cell& cell = run.cell(request.cellguid());
    auto& offers = *cell.mutable_cards();
    const auto offer = std::ranges::find(offers, request.cardguid(), &adventure::CellCard::guid);
    Require(offer != offers.end(), "no such offer");
    // Price and card id are read through the iterator, so both steps must come before the erase,
    // which invalidates it.
    PayCoins(run, offer->price());
    GainCard(run, offer->cardid());
    offers.erase(offer);
    // The cell goes with its last offer, or with the first one taken if its kind has onlyone set
    // to 1.
    if (offers.empty() || ACardConfig::GetItem(cell.cellid())->onlyone == 1) RemoveCell(run, cell.guid());
    run.Push();
}

// The client names the cell, so its window type is compared with the requested service first.
// Otherwise an upgrade could be had at a cell that only removes cards, for that cell's price.
int ServicePrice(Run& run, int cellGuid, CellWindow::Id service) {
    const Cell& cell = run.cell(cellGuid);
    Require(ACardConfig::GetItem(cell.cellid())->typewindows == service, "the cell does not do that");
    return cell.price();
}

void UpgradeAtCell(Session& session, const adventure::C2SAdventureUpgradeCard& request) {
    Run run = Run::OnMap(session);
    PayCoins(run, ServicePrice(run, request.cellguid(), CellWindow::CardUpgrade));
    UpgradeCard(run, request.cardid());
    UseCell(run, request.cellguid());
    run.Push();
}

void RemoveAtCell(Session& session, const adventure::C2SAdventureDeleteCard& request) {
    Run run = Run::OnMap(session);
    const int price = ServicePrice(run, request.cellguid(), CellWindow::CardRemoval);
    // The village's removal discount applies on top of the cell's own price; upgrades at a cell
    // are charged at the plain price.
    PayCoins(run, RemovalPrice(price, PerksOf(session).removalDiscount));
    RemoveCard(run, request.cardid());
    UseCell(run, request.cellguid());
    run.Push();
}

// One request serves both directions, and isequip selects which of the two functions receives the
// card.
void EquipCard(Session& session, const adventure::C2SEquipCard& request) {
    Run run = Run::OnMap(session);
    (request.isequip() ? PutInSlot : TakeOutOfSlot)(run, request.cardid());
    run.Push();
}

}  // namespace

void RegisterRunCards(Features& features) {
    features.OnRequest(ChooseCard);
    features.OnRequest(UpgradeAtCell);
    features.OnRequest(RemoveAtCell);
    // A dropped card lies where it fell until the bag is refreshed.
    features.OnRequest(EquipCard, PushRunIfAny);
}

}  // namespace Server

/*
 * Chooses one move from a snapshot of a run and turns it into a request. `SensibleMove` asks its
 * helpers in a fixed order, each giving an empty move when it sees no gain: a pending award, free
 * slots, the ability, then the cells without a monster. Only after that does it act on the cell it
 * is least reluctant about. Nothing is remembered between calls, so the caller must carry out the
 * move and pass the updated run.
 */
#include "tests/support/SensiblePlayer.h"

#include <optional>
#include <stdexcept>

#include "game/rules/CardIds.h"
#include "game/tables/ACardConfig.h"
#include "game/tables/AdventureIds.h"
#include "game/tables/CardConfig.h"
#include "game/tables/MonsterConfig.h"
#include "game/tables/OptionsConfig.h"
#include "platform/base/Format.h"
#include "tests/support/ServerTest.h"

namespace {

using Run = adventure::AdventureInfo;
using Cell = adventure::CellInfo;
using Kind = RunMove::Kind;
using Move = std::optional<RunMove>;

// Rarer cards are better, unless they lack an upgrade: those are the ones with conditions attached.
int Worth(int cardId) {
    const auto card = CardConfig::GetItem(cardId);
    // A card of price 200 without an upgrade counts as 50 and loses to an upgradable one of price
    // 60.
    return card->upgrade == 0 ? card->price / 4 : card->price;
}

// Cards that are neither equipment nor items never fit a slot.
bool HasSlotFor(const Run& run, int cardId) {
    const int type = CardConfig::GetItem(cardId)->type;
    return (type == CardKind::Equipment && run.equips_size() < run.equipcount()) ||
           (type == CardKind::Item && run.items_size() < run.itemcount());
}

// Below two thirds of full health, without division: of 30 points, 19 is hurt (57 < 60) and 20 is
// not.
bool IsHurt(const Run& run) { return 3 * run.heroinfo().hp() < 2 * run.heroinfo().hpmax(); }

Move FillSlots(const Run& run) {
    for (const auto& card : run.cardinfos())
        if (HasSlotFor(run, card.cardid())) return RunMove{Kind::PutInSlot, 0, card.cardid()};
    return {};
}

Move UseAbility(const Run& run) {
    // Nothing is tried while the ability is cooling down.
    if (run.abilityinfo().colddown() > 0) return {};
    switch (run.abilityinfo().ablilityid()) {
        // Healing is saved until it is needed, while the three abilities below are used whenever
        // they are ready.
        case AbilityId::SecondWind: return IsHurt(run) ? Move(RunMove{Kind::UseAbility}) : Move();
        case AbilityId::Study:
        case AbilityId::Scavenge:
        case AbilityId::Toughen: return RunMove{Kind::UseAbility};
        default: return {};
    }
}

Move Shop(const Run& run, const Cell& cell) {
    const adventure::CellCard* best = nullptr;
    for (const auto& offer : cell.cards()) {
        // At the merchant any offer is wanted. Elsewhere one with a price must fit a free slot,
        // while a free one is always welcome.
        const bool wanted = cell.cellid() == CellId::Merchant || offer.price() == 0 || HasSlotFor(run, offer.cardid());
        // Only a strictly better card replaces the best so far, so of equals the first is kept.
        if (wanted && offer.price() <= run.coin() && (!best || Worth(offer.cardid()) > Worth(best->cardid())))
            best = &offer;
    }
    return best ? Move(RunMove{Kind::TakeOffer, cell.guid(), best->guid()}) : Move();
}

Move Upgrade(const Run& run, const Cell& cell) {
    // Zero stands for no card found yet.
    int best = 0;
    for (const auto& card : run.cardinfos())
        if (CardConfig::GetItem(card.cardid())->upgrade != 0 && (best == 0 || Worth(card.cardid()) > Worth(best)))
            best = card.cardid();
    return best != 0 && cell.price() <= run.coin() ? Move(RunMove{Kind::Upgrade, cell.guid(), best}) : Move();
}

bool IsWorthTaking(const Run& run, int optionId) {
    switch (optionId) {
        case OptionId::BuyTonic:
        // The option's second parameter is the number of coins it takes; `at` throws if the table
        // row lacks it.
        case OptionId::BuyStrap: return run.coin() >= OptionsConfig::GetItem(optionId)->param.at(1);
        case OptionId::Rest:
        case OptionId::Sip:
        case OptionId::Bathe:
        case OptionId::BeHealed: return IsHurt(run);
        // Being hurt decides between healing and a blessing, so where a cell offers both exactly
        // one of them is wanted.
        case OptionId::BeBlessed: return !IsHurt(run);
        // Leaving is never a gain. These options are taken only by the last step of
        // `SensibleMove`, when nothing else is left.
        case OptionId::MoveOn:
        case OptionId::GoDeeper:
        case OptionId::ReturnHome: return false;
        default: return true;
    }
}

Move Visit(const Run& run, const Cell& cell) {
    const auto kind = ACardConfig::GetItem(cell.cellid());
    // A cell with offers is judged by them alone: if none is wanted, its options are not looked
    // at.
    if (cell.cards_size() > 0) return Shop(run, cell);
    if (kind->typewindows == CellWindow::CardUpgrade) return Upgrade(run, cell);
    // Removes the first card in the list, once per cell. When that is used up or too dear, the
    // options below are still considered.
    if (kind->typewindows == CellWindow::CardRemoval && cell.usecount() == 0 && cell.price() <= run.coin())
        return RunMove{Kind::Remove, cell.guid(), run.cardinfos(0).cardid()};
    for (int index = 0; index < std::ssize(kind->options); ++index)
        if (IsWorthTaking(run, kind->options[index])) return RunMove{Kind::DoOption, cell.guid(), index};
    return {};
}

// With nothing left to gain: common monsters from the weakest, then useless events, the boss and the way out.
int Reluctance(const Cell& cell) {
    if (cell.cellid() == CellId::WayOnward || cell.cellid() == CellId::WayHome) return 300;
    // Asked before the monster's level, since a boss would otherwise rank by it. The ranking
    // relies on common monsters having levels below 100.
    if (cell.isboss()) return 200;
    return cell.monsterid() == 0 ? 100 : MonsterConfig::GetItem(cell.monsterid())->LEVEL;
}

}  // namespace

RunMove SensibleMove(const Run& run) {
    if (run.upgradechoice_size() > 0)
        return {Kind::TakeAward, 0, std::ranges::max(run.upgradechoice(0).cards(), {}, Worth)};
    if (const Move move = FillSlots(run)) return *move;
    if (const Move move = UseAbility(run)) return *move;
    // Cells with monsters are skipped here, so every gain on the map comes before a fight.
    for (const Cell& cell : run.cellinfos())
        if (const Move move = cell.monsterid() == 0 ? Visit(run, cell) : Move()) return *move;

    if (run.cellinfos().empty()) throw std::runtime_error("the row is empty");
    // Of equally unwelcome cells the first in the row is taken.
    const Cell& cell = *std::ranges::min_element(run.cellinfos(), {}, Reluctance);
    // Takes the last option of the cell: of three, the one at index 2.
    return {Kind::DoOption, cell.guid(), static_cast<int>(ACardConfig::GetItem(cell.cellid())->options.size()) - 1};
}

std::unique_ptr<Message> RequestFor(const RunMove& move) {
    using namespace adventure;
    // The first argument serves only to name the request type. In `fields`, {0} is the cell's guid
    // and {1} the value, so `DoOption` with guid 7 and value 2 gives "guid: 7 optionIndex: 2".
    const auto make = [&]<class Request>(Request, const char* fields) -> std::unique_ptr<Message> {
        return std::make_unique<Request>(Make<Request>(Format(fields, move.cellGuid, move.value)));
    };
    switch (move.kind) {
        case Kind::TakeAward: return make(C2SAdventureUpgradeAward(), "cardId: {1}");
        case Kind::PutInSlot: return make(C2SEquipCard(), "cardId: {1} isEquip: true");
        case Kind::TakeOffer: return make(C2SAdventureChooseCard(), "cellGuid: {0} cardGuid: {1}");
        case Kind::Upgrade: return make(C2SAdventureUpgradeCard(), "cellGuid: {0} cardId: {1}");
        case Kind::Remove: return make(C2SAdventureDeleteCard(), "cellGuid: {0} cardId: {1}");
        case Kind::DoOption: return make(C2SDoOption(), "guid: {0} optionIndex: {1}");
        case Kind::UseAbility: return make(C2SUseAbility(), "param1: {0}");
    }
    // Reached only by a kind outside the enumeration.
    return nullptr;
}

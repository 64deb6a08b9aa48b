// What each row of OptionsConfig does, with the numbers of its `param` column.
#include "game/tables/ACardConfig.h"
#include "game/tables/AdventureIds.h"
#include "game/tables/OptionsConfig.h"
#include "server/adventure/CardOffers.h"
#include "server/adventure/Endings.h"
#include "server/adventure/Fights.h"
#include "server/adventure/Road.h"
#include "server/adventure/RunDeck.h"
#include "server/adventure/RunHero.h"
#include "server/core/Features.h"

namespace Server {
namespace {

constexpr int kOptionRefused = 1;

using Numbers = const std::vector<int>&;

// Needs three numbers: the bounds of the coins and the materials. As in the other options, at()
// throws std::out_of_range on a param row that is too short, where plain indexing would read past
// its end.
void FindTreasure(Run& run, Numbers n) {
    AddCoins(run, run.random().Between(n.at(0), n.at(1)));
    GainMaterials(run, n.at(2));
}

void BreakSeal(Run& run, Numbers n) {
    // The cost in maximum health is stored as a positive number and negated here: 10 and 50 take
    // 10 maximum health and give 50 coins.
    AddMaxHealth(run, -n.at(0));
    AddCoins(run, n.at(1));
    OfferUpgradedAward(run);
}

void BuyTonic(Run& run, Numbers n) {
    // The gain stands first in the row and the price second: 5 and 30 charge 30 coins for 5
    // maximum health. BuyStrap uses the same order.
    PayCoins(run, n.at(1));
    AddMaxHealth(run, n.at(0));
}

void BuyStrap(Run& run, Numbers n) {
    PayCoins(run, n.at(1));
    run.info.set_equipcount(run.info.equipcount() + n.at(0));
}

void TuneCards(Run& run, Numbers n) {
    for (int count = 0; count < n.at(0); ++count) UpgradeRandomCard(run);
}

void AbsorbCrystal(Run& run, Numbers n) {
    AddMaxHealth(run, -n.at(0));
    AddMana(run, n.at(1));
}

void RollBones(Run& run, Numbers n) {
    // The division by 100.0 keeps the fraction: 35 becomes 0.35, where integer division would give
    // 0. A lucky roll returns here, so the wound below falls only on an unlucky one.
    if (run.random().Chance(n.at(0) / 100.0)) return AddCoins(run, n.at(1));
    Hurt(run, n.at(2));
}

void HealShare(Run& run, Numbers n) { HealPercent(run, n.at(0)); }

// The options that are one use of their cell.
const std::map<int, void (*)(Run&, Numbers)> kServices = {
    {OptionId::OpenChest, FindTreasure},
    {OptionId::BreakSeal, BreakSeal},
    {OptionId::BuyTonic, BuyTonic},
    {OptionId::Rest, HealShare},
    {OptionId::Practise, [](Run& run, Numbers n) { GainExperiencePercent(run, n.at(0)); }},
    {OptionId::Sip, [](Run& run, Numbers n) { Heal(run, n.at(0)); }},
    {OptionId::Bathe, HealShare},
    {OptionId::TouchRuneStone, [](Run& run, Numbers) { GainRune(run); }},
    {OptionId::TuneCard, TuneCards},
    {OptionId::SellScrap, FindTreasure},
    {OptionId::BeBlessed, [](Run& run, Numbers n) { AddMaxHealth(run, n.at(0)); }},
    {OptionId::BeHealed, HealShare},
    {OptionId::BuyStrap, BuyStrap},
    {OptionId::SewPocket, [](Run& run, Numbers n) { run.info.set_itemcount(run.info.itemcount() + n.at(0)); }},
    {OptionId::AbsorbCrystal, AbsorbCrystal},
    {OptionId::RollBones, RollBones},
};

void GoDeeper(Run& run, Numbers n) {
    run.session.Send(adventure::S2CResetCells());
    HealShare(run, n);
    EnterFloor(run, run.info.curfloor() + 1);
}

// Every option without a case of its own in DoOption ends here. One that is missing from kServices
// is refused before the cell is used.
void UseService(Run& run, int cellGuid, const OptionsConfigItem& option) {
    const auto service = kServices.find(option.id);
    Require(service != kServices.end(), "the option has no effect");
    service->second(run, option.param);
    UseCell(run, cellGuid);
}

void DoOption(Session& session, const adventure::C2SDoOption& request) {
    Run run = Run::OnMap(session);
    const auto kind = ACardConfig::GetItem(run.cell(request.guid()).cellid());
    // The client sends a position in the options of the cell's kind, not an OptionId, so both ends
    // are checked. std::ssize gives a signed size, which keeps the comparison with the index
    // signed.
    Require(request.optionindex() >= 0 && request.optionindex() < std::ssize(kind->options), "no such option");
    const auto option = OptionsConfig::GetItem(kind->options[request.optionindex()]);
    // Sent before the effect, so the client has its answer ahead of the messages that the option
    // itself causes, such as S2CResetCells or the victory.
    session.Send(adventure::S2CDoOption());

    // Fights and the way home return without the push at the end. StartFight has pushed the run
    // itself, and WinRun has pushed it and then erased it, so the run must not be touched after
    // that call.
    switch (option->id) {
        case OptionId::Fight:
        case OptionId::Challenge: return StartFight(run, request.guid());
        case OptionId::ReturnHome: return WinRun(run);
        case OptionId::GoDeeper: GoDeeper(run, option->param); break;
        case OptionId::MoveOn: RemoveCell(run, request.guid()); break;
        default: UseService(run, request.guid(), *option);
    }
    run.Push();
}

// Takes the place of the plain S2CDoOption when an option is refused, with a result that tells the
// two apart.
void SayRefused(Session& session) { session.Send<adventure::S2CDoOption>(kOptionRefused); }

}  // namespace

void RegisterCellOptions(Features& features) { features.OnRequest(DoOption, SayRefused); }

}  // namespace Server

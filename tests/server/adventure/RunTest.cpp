/*
 * Drives adventure runs by two routes: client requests written as protobuf text, and direct edits
 * of the session through Arrange. The state is read back from the store on every call, so a test
 * sees an edit as soon as it is made. Cells that are laid come back as guids, which then serve to
 * pick an option or to settle a fight.
 */
#include "tests/server/adventure/RunTest.h"

#include "platform/base/Format.h"
#include "server/adventure/Road.h"
#include "server/adventure/RunDeck.h"
#include "server/battle/Battles.h"
#include "tests/support/SensiblePlayer.h"

using namespace adventure;

namespace {

constexpr int kMostMovesInARun = 400;

}  // namespace

Answers RunTest::Enter(int heroId, int areaId) {
    Arrange([=](Server::Session& session) { GrantHero(session, heroId); });
    return Send<C2SEnterAdventure>(Format("id: {0} heroId: {1}", areaId, heroId));
}

std::optional<CellInfo> RunTest::FindCell(int guid) {
    // Run() returns by value, so this local keeps the cells alive; before C++23, looping straight
    // over Run().cellinfos() would read a destroyed temporary.
    const AdventureInfo run = Run();
    for (const CellInfo& cell : run.cellinfos())
        if (cell.guid() == guid) return cell;
    return std::nullopt;
}

int RunTest::CopiesInDeck(int cardId) { return std::ranges::count(Server::CopiesIn(Run().cardinfos()), cardId); }

void RunTest::Change(const std::function<void(Server::Run&)>& change) {
    Arrange([&](Server::Session& session) {
        Server::Run run = Server::Run::Of(session);
        change(run);
    });
}

void RunTest::SetCoins(int coins) {
    Change([=](Server::Run& run) { run.info.set_coin(coins); });
}

int RunTest::Lay(int cellId) {
    // The right side of an assignment is evaluated first, so MakeCell sees the run without the new
    // blank cell.
    Change([=](Server::Run& run) { *run.info.add_cellinfos() = MakeCell(run, cellId); });
    return Run().cellinfos().rbegin()->guid();
}

int RunTest::LayMonster(int monsterId, bool isBoss) {
    Change([=](Server::Run& run) { *run.info.add_cellinfos() = MakeMonsterCell(run, monsterId, isBoss); });
    return Run().cellinfos().rbegin()->guid();
}

Answers RunTest::DoOption(int cellGuid, int index) {
    return Send<C2SDoOption>(Format("guid: {0} optionIndex: {1}", cellGuid, index));
}

Answers RunTest::Fight(int cellGuid, bool win) {
    // These answers are dropped; the caller gets only what deciding the battle sends.
    DoOption(cellGuid);
    return Arrange([=](Server::Session& session) { DecideBattle(session, win); });
}

Answers RunTest::PlayOn(Battles battles) {
    Answers last;
    for (int moves = 0; HasRun() && !Run().waitforresume(); ++moves) {
        // Fights count as moves too: after 400 of them this throws instead of making a 401st.
        if (moves == kMostMovesInARun) throw std::runtime_error("the run does not end");
        // An open fight has to be settled before the next map move is chosen.
        if (Run().curbattlecellguid() != 0) {
            last = Arrange([=](Server::Session& session) {
                battles == Battles::Won ? DecideBattle(session, true) : AutoPlayBattle(session);
            });
            continue;
        }
        const auto request = RequestFor(SensibleMove(Run()));
        last = Send(*request);
        if (WasRefused()) throw std::runtime_error("refused: " + request->GetTypeName() + " " + request->DebugString());
    }
    return last;
}

// What the local server costs the game that it lives in.
#include <benchmark/benchmark.h>

#include "server/core/Economy.h"
#include "server/core/LocalServer.h"
#include "tests/support/ShippedTables.h"
#include "tests/support/TempFolder.h"

namespace {

void ServerStartAndStop(benchmark::State& state) {
    // One folder serves all rounds, so later servers start on whatever the earlier ones left
    // there.
    const TempFolder folder;
    // The server is the whole loop body, so each round both constructs and destroys it.
    for (auto _ : state) LocalServer server({.dataDir = folder.path()});
}
// Wall time also counts waiting and the work of other threads, which the CPU time of this thread
// would miss.
BENCHMARK(ServerStartAndStop)->Unit(benchmark::kMillisecond)->UseRealTime();

void ServerIdlePoll(benchmark::State& state) {
    LocalServer server({});
    for (auto _ : state) server.Poll();
}
BENCHMARK(ServerIdlePoll)->Unit(benchmark::kMicrosecond);

// One committed change to an account with that many rune stones.
void ServerTransaction(benchmark::State& state) {
    LoadShippedTables();
    const TempFolder folder;
    LocalServer server({.dataDir = folder.path()});
    // Fills the account before timing starts. With an argument of 0 the loop adds nothing.
    server.Arrange("bench", [&](Server::Session& session) {
        for (int guid = 1; guid <= state.range(0); ++guid)
            session.Edit<player::PlayerInfo>().add_runestones()->set_guid(guid);
    });
    // Each round adds one gold, so the number of stones stays the same throughout the measurement.
    for (auto _ : state)
        server.Arrange("bench", [](Server::Session& session) { Grant(session, Server::Currency::Gold, 1); });
}
BENCHMARK(ServerTransaction)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

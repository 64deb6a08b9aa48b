// Loading the tables: all that ship, and one table of growing size.
#include <benchmark/benchmark.h>

#include "framework/config/ConfigLoader.h"
#include "game/tables/DeckConfig.h"
#include "platform/base/Format.h"
#include "tests/support/ShippedTables.h"

namespace {

void LoadAllTables(benchmark::State& state) {
    for (auto _ : state) LoadShippedTables();
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

void LoadRows(benchmark::State& state) {
    // The four header lines give the types, names, notes and read flags; the rows follow from the
    // fifth line on.
    std::string file = "int,int[],int[]\nid,cardId,amount\nnotes\nclient,client,client\n";
    // Ids are distinct, so no time goes into logging repeats.
    for (int id = 0; id < state.range(0); ++id) file += Format("{0},100001|100002|100003,4|2|1\n", id);
    // Each load replaces the rows of DeckConfig, and the last generated set remains there
    // afterwards.
    for (auto _ : state) ConfigLoader::Load(file, DeckConfig::store());
    // The row count is the N against which the linear fit is made.
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LoadRows)->RangeMultiplier(10)->Range(100, 100'000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace

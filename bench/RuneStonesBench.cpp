// What an inventory of 2,000 rune stones costs to open, sort and page, each with the frame that shows the result.
#include <benchmark/benchmark.h>

#include "game/core/shell/GameClient.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/RuneConfig.h"
#include "game/ui/heroes/runes/PanelRuneStone.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace {

constexpr int kStones = 2000;

player::PlayerInfo FullInventory() {
    player::PlayerInfo info;
    // Guids run from 1 to 2,000 without repeats, so each stone can be told apart.
    for (int guid = 1; guid <= kStones; ++guid) {
        player::RuneStoneInfo& stone = *info.add_runestones();
        stone.set_guid(guid);
        // Stepping by 37 scatters the ids over the table instead of following file order. The
        // modulo needs the rune table to hold rows already.
        stone.set_id(RuneConfig::list()[guid * 37 % RuneConfig::Count()]->id);
        // Levels repeat as 3, 5, 2, 4, 1: guid 1 gives 1 + 7 % 5 = 3 and guid 5 gives 1 + 35 % 5 =
        // 1.
        stone.set_level(1 + guid * 7 % 5);
        // Every hundredth stone counts as equipped, 20 in all.
        stone.set_equipcount(guid % 100 == 0);
    }
    return info;
}

class Inventory {
public:
    // The client member is built before this body runs, so the panels and the player model are
    // changed with a client already in place.
    Inventory() {
        PanelManager::inst().CloseAll();
        ModelPlayer::inst().info = FullInventory();
    }

    void Open() {
        _screen = PanelManager::inst().OpenPanel<PanelRuneStone>();
        Frame();
    }
    void Close() { _screen->OnClose(); }
    // Raises the click event on the named button directly, with no pointer input, then draws the
    // frame that shows its effect.
    void Press(std::string_view button) {
        _screen->node().FindDeep(button)->Get<Button>()->onClick.Raise();
        Frame();
    }

private:
    static void Frame() {
        Scene::inst().Step(1.f / 30);
        benchmark::DoNotOptimize(Scene::inst().Paint());
    }

    GameClient _client{{.enableLog = false}};
    Handle<PanelRuneStone> _screen;
};

void OpenInventoryOf2000Runes(benchmark::State& state) {
    Inventory inventory;
    for (auto _ : state) {
        inventory.Open();
        inventory.Close();
    }
}
BENCHMARK(OpenInventoryOf2000Runes)->Unit(benchmark::kMillisecond);

// Presses the two buttons in turn, so that every press changes the list.
void InventoryOf2000Runes(benchmark::State& state, std::string_view button, std::string_view other) {
    Inventory inventory;
    // Opened before the loop, so the timing covers just the presses and their frames.
    inventory.Open();
    for (auto _ : state) {
        inventory.Press(button);
        std::swap(button, other);
    }
}
BENCHMARK_CAPTURE(InventoryOf2000Runes, Sort, "tagRarity", "tagLevel")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InventoryOf2000Runes, TurnPage, "btnRight", "btnLeft")->Unit(benchmark::kMillisecond);

}  // namespace

// What a frame and a new screen cost, without the GL driver.
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "framework/core/Const.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/resources/ResourceManager.h"
#include "platform/base/Format.h"
#include "platform/scene/Scene.h"
#include "platform/template/Template.h"

namespace {

constexpr float kFrame = 1.f / 60;

// Labelled boxes, every other one with an image: five nodes for two boxes.
std::shared_ptr<const Template> Boxes(int count) {
    // Starts from an empty scene, so nodes left by an earlier benchmark add nothing to the cost.
    Scene::inst().Clear();
    ResourceManager::inst().Init(std::make_shared<ResourceLoader>(Const::ASSET_BUNDLE_ROOT_PATH()));
    std::string xml = R"(<Node script="Canvas">)";
    // Boxes fill rows of 40. Box 41 lands at column 1, row 1, so its position is 32 - 624 = -592
    // and 24 - 348 = -324, and being odd it gets the coin image.
    for (int i = 0; i < count; ++i)
        xml += Format(
            R"(<Image sprite="white" size="30 22" pos="{0} {1}">{2}<Label text="Box {3}" fontSize="11"/></Image>)",
            i % 40 * 32 - 624, i / 40 * 24 - 348, i % 2 ? R"(<Image sprite="Coin/101" size="16"/>)" : "", i);
    return Template::Parse(xml + "</Node>", "boxes");
}

void Frame() {
    Scene::inst().Step(kFrame);
    benchmark::DoNotOptimize(Scene::inst().Paint());
}

void FrameOf3000Nodes(benchmark::State& state) {
    // 1,200 boxes make 1,200 images, 1,200 labels and 600 coins: 3,000 nodes besides the root.
    Node& screen = Boxes(1200)->Instantiate();
    // Frames drawn ahead of the loop keep the work of a first draw out of the timing.
    Frame();
    Frame();
    float swing = 1;
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = AllocationCount();
        // The sign flips each round, so a moved box goes one unit away and then back, and never
        // drifts.
        swing = -swing;
        for (int i = 0; i < state.range(0); ++i) {
            // A stride of 59 spreads the moving boxes over the screen. With 20 of them the last is
            // child 1,121; more than 21 would pass the 1,200 children.
            Node& box = screen.child(i * 59);
            box.SetAnchoredPosition(box.anchoredPosition() + swing);
        }
        Frame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    Scene::inst().Clear();
}
BENCHMARK(FrameOf3000Nodes)->ArgName("moving")->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

void MakeAScreenOf300Nodes(benchmark::State& state) {
    // Parsed once outside the loop, so only instantiating is timed.
    const auto screen = Boxes(120);
    for (auto _ : state) {
        Node& made = screen->Instantiate();
        // Removing the screen and drawing the frame after it are not timed, and screens do not
        // pile up between rounds.
        state.PauseTiming();
        made.Destroy();
        Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(MakeAScreenOf300Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace

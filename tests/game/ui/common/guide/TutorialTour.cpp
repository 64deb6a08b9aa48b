#include <set>

#include "game/tables/GameConst.h"
#include "tests/game/ui/common/guide/Newcomer.h"
#include "tests/support/ScreenTour.h"
#include "tests/support/Screenshot.h"

namespace {

// One step of each kind, as pictures are slow to take; the words of all are checked.
constexpr int kWelcome = 1001;
const std::set<int> kPictured{kWelcome, 1102, 2004, 2008, 3002, 60021, 10005, 100003, 100014};

using TutorialTour = Newcomer<ScreenTour>;

TEST_P(TutorialTour, EveryStep) {
    Arrive();
    PlayUntil(GameConst::kTutorialFinished, [&] {
        Wait(TutorialConfig::GetItem(step())->delayTime / 1000.f);
        if (kPictured.contains(step()))
            return Snap(step() == kWelcome ? "PanelGuide" : Format("PanelGuide-{0}", step()));
        EXPECT_THAT(TextFaults(NodeAt("PanelGuide")), testing::IsEmpty()) << step();
    });
}

IN_BOTH_LANGUAGES(TutorialTour);

}  // namespace

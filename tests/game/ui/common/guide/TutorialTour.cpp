#include "game/tables/GameConst.h"
#include "tests/game/ui/common/guide/Newcomer.h"
#include "tests/support/ScreenTour.h"

namespace {

using TutorialTour = Newcomer<ScreenTour>;

TEST_P(TutorialTour, EveryStep) {
    Arrive();
    PlayUntil(GameConst::kTutorialFinished, [&] {
        Wait(TutorialConfig::GetItem(step())->delayTime / 1000.f);
        Snap(Format("PanelGuide-{0}", step()));
    });
}

IN_BOTH_LANGUAGES(TutorialTour);

}  // namespace

/*
 * Moves a bar by the clock and runs one callback while it does. ShowFakeLoading stores the
 * callback, sets a timer for RunHandler and starts the routine SetFakeProgress, which closes the
 * panel at the end.
 */
#include "game/core/shell/PanelLoading.h"

#include "platform/template/Schema.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"

namespace {

constexpr float kHandlerDelay = 0.1f;
constexpr int kSteps = 10;
constexpr float kLeastShown = 0.1f;

}  // namespace

void PanelLoading::ShowFakeLoading(std::function<void()> step, float duration) {
    BigLoading->SetActive(true);
    handler = std::move(step);
    After(kHandlerDelay, [this] { RunHandler(); });
    StartRoutine(SetFakeProgress(duration));
}

void PanelLoading::RunHandler() {
    // Emptied before the call, so a step runs once at most and may store a new handler.
    if (const auto step = std::exchange(handler, nullptr)) step();
}

void PanelLoading::SetProgress(float value) { slider->SetValue(std::clamp(value, kLeastShown, 1.f)); }

// Each step is timed from the start, so that the frames' rounding does not add up.
Routine PanelLoading::SetFakeProgress(float duration) {
    const double start = Time::now();
    for (int step = 1; step <= kSteps; ++step) {
        const float share = static_cast<float>(step) / kSteps;
        SetProgress(share);
        // With a duration of 2, step 3 shows 0.3 and waits until 0.6 seconds after the start.
        co_await Seconds(static_cast<float>(start + duration * share - Time::now()));
    }
    OnClose();
}

void PanelLoading::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(BigLoading, slider);
}

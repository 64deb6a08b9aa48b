#include "game/models/ModelGuide.h"

#include "framework/ui/PanelManager.h"
#include "game/core/GameManager.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/Requests.h"
#include "game/tables/GameConst.h"
#include "game/tables/TutorialConfig.h"

namespace {

constexpr const char* kOverlay = "PanelGuide";
// The target name of a step that a won battle saves but does not end.
constexpr std::string_view kSaveOnlyTarget = "2";

}  // namespace

void ModelGuide::Init() { Listen(&ModelGuide::S2CGuideData); }

// A step whose move was lost with the connection would wait for it for good; shown anew, on screens that may have
// been rebuilt meanwhile, the step offers the move again.
void ModelGuide::OnReconnect() {
    if (PanelManager::inst().IsOpen(kOverlay)) OpenGuide();
}

void ModelGuide::S2CGuideData(const guide::S2CGuideData& msg) {
    Log::Info("服务器保存的guideId:{0}", msg.data().curguideid());
    data = RecordIf(msg.has_data(), msg.data());
}

bool ModelGuide::IsInGuide() const { return GameManager::inst().enableGuide && curGuideId() > 0 && !IsFinished(); }

bool ModelGuide::IsFinished() const { return curGuideId() == GameConst::kTutorialFinished; }

void ModelGuide::OpenGuide() const {
    if (IsInGuide()) PanelManager::inst().OpenPanel(kOverlay);
}

void ModelGuide::ReportTargetUsed() {
    if (IsInGuide()) Next(curGuideId(), true, false);
}

void ModelGuide::Next(int guideId, bool isTargetClick, bool isBox) {
    // Step 0 is no tutorial at all: there is no step to look up.
    if (!data || guideId == 0 || guideId < curGuideId()) return;
    const auto step = TutorialConfig::GetItem(guideId);
    if (!step) return;
    if (isTargetClick) {
        if (isBox) SaveResumePoint(*step);
        if (step->targetName.empty() || (isBox && step->targetName == kSaveOnlyTarget)) return;
    }

    Log::Info("tutorial step {0} is done", guideId);
    if (!step->afevent.empty()) VelmoraSDK::inst().Report(step->afevent);
    data.Edit().set_curguideid(step->save);
    SaveResumePoint(*step);

    if (!IsFinished()) return onNextStep.Raise();
    onGuideFinished.Raise();
    PanelManager::inst().ClosePanel(kOverlay);
}

void ModelGuide::SaveResumePoint(const TutorialConfigItem& step) {
    Log::Info("后面的guideID:::{0}", step.save);
    Send<guide::C2SSaveGuide>(step.flush);
}

#include "game/ui/common/guide/PanelGuide.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "framework/resources/ResourceManager.h"
#include "game/models/ModelGuide.h"
#include "game/tables/GameConst.h"
#include "game/tables/GuideSteps.h"
#include "game/ui/common/guide/UIGuideStep.h"
#include "game/ui/village/hub/PanelMain.h"
#include "platform/scene/Canvas.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

namespace {

bool ConcernsTheHub(int step) {
    return step == GuideStep::OpenHeroes || step == GameConst::kTutorialFinished ||
           (step >= GuideStep::FirstOfPage1 && step <= GuideStep::Dungeon);
}

// The steps of each village page share a template.
int TemplateOf(int step) {
    if (step >= GuideStep::FirstOfPage1 && step < GuideStep::TurnPage) return GuideStep::FirstOfPage1;
    if (step >= GuideStep::HeroGround && step <= GuideStep::Dungeon) return GuideStep::HeroGround;
    return step;
}

// Quill's words that are on screen now: a step with several views holds one for each.
const Node* ShownSpeech(const Node& root) {
    for (const Node* child : root.children()) {
        if (!child->activeInHierarchy()) continue;
        if (child->name() == "speech") return child;
        if (const Node* found = ShownSpeech(*child)) return found;
    }
    return nullptr;
}

// A popup in the common frame, whatever its layer.
bool ADialogIsOpen() {
    const auto isDialog = [](const Node* child) { return child->name() == "window" && child->activeInHierarchy(); };
    return std::ranges::any_of(PanelManager::inst().livePanels(), [&](const Handle<UIPanel>& panel) {
        return panel && std::ranges::any_of(panel->node().children(), isDialog);
    });
}

}  // namespace

void PanelGuide::AddListeners() { ModelGuide::inst().onNextStep.Subscribe(this, &PanelGuide::Refresh); }

void PanelGuide::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    Refresh();
}

void PanelGuide::Refresh() {
    if (_guideStep) _guideStep->node().Destroy();
    const int step = ModelGuide::inst().curGuideId();
    Log::Info("当前应该显示的GUIDE_ID222:::{0}", step);
    _skipOffered = step <= GuideStep::EndOfRun;
    skipBtn->SetActive(_skipOffered);
    if (const auto hub = PanelManager::inst().GetPanel<PanelMain>(); hub && ConcernsTheHub(step)) hub->checkGuide();

    _guideStep = ResourceManager::inst().InstantiateGameObject<UIGuideStep>(Format("Guide/{0}", TemplateOf(step)),
                                                                            stepContainer.get());
    if (!_guideStep) return;
    _canvas->SetMatchWidthOrHeight(_guideStep->matchWidthOrHeight);
    _guideStep->Init(step);
}

// The skip button rides on the top edge of Quill's words, which each step keeps clear of what it points at; while
// he is silent, it waits at the screen's edge, unless a dialog that the player has opened lies there.
void PanelGuide::OnUpdate(float /*deltaTime*/) {
    Node& button = skipBtn->node();
    if (!_skipOffered) return;
    if (!_edgePlace) _edgePlace = button.anchoredPosition();
    const Node* speech = ShownSpeech(*stepContainer);
    const bool shown = speech || !ADialogIsOpen();
    if (button.activeSelf() != shown) button.SetActive(shown);
    if (!speech) {
        if (button.anchoredPosition() != *_edgePlace) button.SetAnchoredPosition(*_edgePlace);
        return;
    }
    const Vec2 place = speech->LocalToWorld(speech->rect().max - Vec2(kSkipInset, 0));
    // Placing it anew each frame would draw every frame.
    if (glm::length(button.worldPosition() - place) > kStill) button.SetWorldPosition(place);
}

void PanelGuide::OnSkip() {
    Log::Info("跳过引导·····");
    if (ModelGuide::inst().curGuideId() > GuideStep::EndOfRun) return;
    _skipOffered = false;
    skipBtn->SetActive(false);
    ModelGuide::inst().Next(GuideStep::EndOfRun, false, false);
}

void PanelGuide::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(stepContainer, skipBtn);
    BIND_ACTIONS(OnSkip);
}

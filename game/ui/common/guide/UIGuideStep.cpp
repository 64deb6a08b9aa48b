/*
 * Runs one tutorial step from its table row: Init builds the mask and the click trigger, Show
 * brings up the button and the words, and Next ends the step. A step with a spotlight stays
 * transparent until the target is lit, and Reveal follows each change of that light. A step that
 * waits for a battle is prepared hidden and shown by a won result. One with several views passes
 * the id on to the view that its row names.
 */
#include "game/ui/common/guide/UIGuideStep.h"

#include "framework/resources/ResourceManager.h"
#include "game/core/GameStateManager.h"
#include "game/core/ModelSystem.h"
#include "game/models/ModelGuide.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/GuideSteps.h"
#include "game/tables/TutorialConfig.h"
#include "game/ui/battle/screen/PanelBattle.h"
#include "game/ui/common/guide/UIGuideSpotlight.h"
#include "game/ui/common/guide/UIGuideText.h"
#include "game/ui/common/guide/UIGuideTrigger.h"
#include "game/ui/village/hub/PanelMain.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr const char* kMaskLayer = "GuideMask";
constexpr float kMaskSize = 10000;
constexpr int kSecondsBetweenClicks = 1;

// The pieces at the sides keep the target's height, as that follows its control.
struct MaskPiece {
    const char* name;
    Vec2 pivot, anchorMin, anchorMax, sizeDelta;
};
// Top and bottom span the full width and so cover the corners; left and right fill only the gap
// between them. Round a target of 200 by 80, the left piece is 10000 wide and 80 high, its right
// edge on the target's left edge.
constexpr MaskPiece kPiecesRoundAHole[] = {
    {"top", {0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {kMaskSize, kMaskSize}},
    {"bottom", {0.5f, 1}, {0.5f, 0}, {0.5f, 0}, {kMaskSize, kMaskSize}},
    {"left", {1, 0.5f}, {0, 0}, {0, 1}, {kMaskSize, 0}},
    {"right", {0, 0.5f}, {1, 0}, {1, 1}, {kMaskSize, 0}},
};

}  // namespace

void UIGuideStep::OnCreate() {
    if (_btnSure) _btnSure->onClick.Subscribe(this, &UIGuideStep::Next);
    // The battle screen must already be open when the step is created, or there is no result to
    // subscribe to.
    if (const auto screen = PanelManager::inst().GetPanel<PanelBattle>(); screen && waitingForBattleEnd) {
        screen->onBattleResult.Subscribe(this, [this](const battle::BattleResult& result) {
            if (result.iswin()) Show();
        });
    }
    // The drag node takes precedence over the highlight, here as for the mask.
    if (target()) _spotlight = target()->Get<UIGuideSpotlight>();
    if (_spotlight) _spotlight->onLit.Subscribe(this, &UIGuideStep::Reveal);
}

// Not in Init, which may run inside a click on one of these screens.
void UIGuideStep::OnStart() {
    for (const std::string_view screen : SplitWords(closes)) PanelManager::inst().ClosePanel(screen);
}

void UIGuideStep::Init(int guideId) {
    _guideId = guideId;
    const auto row = TutorialConfig::GetItem(guideId);
    if (!row) return;
    // Leaves before any mask is built, so a step outside its state blocks nothing.
    if (!GameStateManager::inst().IsInState(state)) return SetActive(false);

    // Must be set before BuildMask, which paints each piece with it. A backAlpha of 60 gives an
    // opacity of 0.6.
    _maskColor = {0, 0, 0, row->backAlpha / 100.f};
    BuildMask();
    // A row without a button caption ends by a click on the highlight; one with a caption ends by
    // the button.
    SetTrigger(row->buttonname.empty());
    if (waitingForBattleEnd) {
        Log::Info("guideId4：：{0}", guideId);
        return SetActive(false);
    }
    Log::Info("guideId5：：{0}", guideId);
    Show();
}

// The mask

bool UIGuideStep::IsMask(const Node* node) { return node && node->layer() == kMaskLayer; }

void UIGuideStep::BuildMask() {
    // Init may run again on the same view, so the old pieces go first; otherwise masks would pile
    // up and darken the screen.
    for (const Handle<Node>& old : std::exchange(_masks, {})) old->Destroy();
    if (noMask) return;
    if (!target()) return AddMask("mask", node()).SetSize(Vec2(kMaskSize));
    for (const MaskPiece& piece : kPiecesRoundAHole) {
        Node& mask = AddMask(piece.name, *target());
        mask.SetLayer(kMaskLayer);
        mask.SetPivot(piece.pivot);
        mask.SetAnchors(piece.anchorMin, piece.anchorMax);
        mask.SetSizeDelta(piece.sizeDelta);
    }
}

Node& UIGuideStep::AddMask(const char* name, Node& parent) {
    const Handle<Image> image = ResourceManager::inst().InstantiateGameObject<Image>("Widget/GuideMask", &parent);
    image->SetColor(_maskColor);
    image->node().SetName(name);
    // First among its siblings, so that it is drawn behind the parent's other children.
    image->node().SetAsFirstSibling();
    return *_masks.emplace_back(image->node());
}

void UIGuideStep::SetTrigger(bool endsByClick) {
    // A trigger is added only when a click should end the step, but one that already exists is
    // still visited, to switch it off.
    if (!_highLight || !(endsByClick || _highLight->Get<UIGuideTrigger>())) return;
    auto& trigger = _highLight->GetOrAdd<UIGuideTrigger>();
    trigger.SetEnabled(endsByClick);
    // Keeps a repeated Init from subscribing twice, which would call Next twice for one click.
    trigger.onClick.Unsubscribe(this);
    trigger.onClick.Subscribe(this, &UIGuideStep::Next);
}

// Showing

void UIGuideStep::Show() {
    const auto row = TutorialConfig::GetItem(_guideId);
    if (!row) return;
    SetActive(true);
    Log::Info("_guideId-----{0}", _guideId);
    if (_btnSure) {
        _btnSure->SetActive(!row->buttonname.empty());
        if (auto* caption = _btnSure->node().GetInChildren<Label>()) caption->SetText(row->buttonname);
    }
    // The chosen view does its own revealing through its Init, so this step stops here.
    if (!guideShow.empty()) return ShowSubStep(row->step);
    Reveal(!_spotlight || _spotlight->lit());
}

void UIGuideStep::ShowSubStep(int number) {
    Log::Info("显示当前应该显示的Step:::{0}", number);
    for (const auto& subStep : guideShow) subStep->SetActive(false);
    // The row counts views from 1: of three views, 1 picks guideShow[0], while 0 or 4 is logged
    // and leaves them all hidden.
    if (number < 1 || number > std::ssize(guideShow))
        return Log::Error("tutorial step {0} names the view {1} of {2}", _guideId, number, guideShow.size());
    guideShow[number - 1]->Init(_guideId);
}

// Until its target is there, a step lets the player watch: the mask blocks the pointer unseen.
void UIGuideStep::Reveal(bool revealed) {
    // Made transparent, not inactive, so that the mask goes on catching the pointer.
    node().SetAlpha(revealed ? 1 : 0);
    if (_speech) _speech->SetActive(revealed);
    // The spotlight may light up before Init has named the step: while the id is 0 there is no step to look up.
    if (const auto row = _guideId ? TutorialConfig::GetItem(_guideId) : nullptr; row && revealed && _content)
        ShowText(*row);
}

void UIGuideStep::ShowText(const TutorialConfigItem& row) {
    const std::string name = EscapeRichText(ModelPlayer::inst().info->name());
    // Only rows with ifname 1 go through Format, with the name escaped so that markup in it is not
    // applied. The delay is in milliseconds: 1500 becomes 1.5 seconds.
    _content->Show(row.ifname == 1 ? Format(row.text, name) : row.text, row.delayTime / 1000.f);
}

// Ending

void UIGuideStep::Next() {
    const auto row = TutorialConfig::GetItem(_guideId);
    if (!row) return;
    ModelGuide& guide = ModelGuide::inst();
    const int64_t now = ModelSystem::inst().serverTime;
    const bool hasTarget = !row->targetName.empty();
    // For a step with a target, a click at second 100 makes those at 100 and 101 be ignored; 102
    // counts. Steps without a target are not held back, but they do set the time.
    if (hasTarget && now - guide.clickTime <= kSecondsBetweenClicks) return;
    Log::Info("完成当前引导：：：{0},targetName::{1}", _guideId, row->targetName);
    guide.clickTime = now;

    // Turning the page goes on to the next step even if its row has a target name, so this case is
    // tested first.
    if (_guideId == GuideStep::TurnPage) {
        if (const auto hub = PanelManager::inst().GetPanel<PanelMain>(); hub && hub->downClick) hub->downClick();
    } else if (hasTarget) {
        // The target's own screen reports its use.
        Log::Info("存在targetName，先保存当前的······");
        // Records the step as current without advancing.
        return guide.data.Edit().set_curguideid(_guideId);
    }
    Log::Info("执行下一个引导：：{0}", _guideId);
    guide.Next(_guideId, false, false);
}

void UIGuideStep::Describe(Schema& schema) const {
    BIND_VALUES(waitingForBattleEnd, noMask, state, matchWidthOrHeight, closes);
    BIND_OPTIONAL_FIELDS(guideShow);
    schema.Field("highLight", &UIGuideStep::_highLight, false);
    schema.Field("drag", &UIGuideStep::_drag, false);
    schema.Field("speech", &UIGuideStep::_speech, false);
    schema.Field("content", &UIGuideStep::_content, false);
    schema.Field("Button_Sure", &UIGuideStep::_btnSure, false);
}

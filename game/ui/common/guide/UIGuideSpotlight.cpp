#include "game/ui/common/guide/UIGuideSpotlight.h"

#include <algorithm>

#include "game/ui/battle/screen/PanelBattle.h"
#include "platform/scene/Pointer.h"
#include "platform/template/Schema.h"
#include "platform/ui/Toggle.h"

namespace {

constexpr float kPadding = 6;
constexpr float kPatience = 6;  // seconds
constexpr std::string_view kFirstChild = "first";

void CollectShown(const Node& parent, std::string_view name, std::vector<Node*>& found) {
    for (Node* child : parent.children()) {
        if (!child->activeInHierarchy()) continue;
        if (name == kFirstChild) return found.push_back(child);
        if (child->name() == name)
            found.push_back(child);
        else
            CollectShown(*child, name, found);
    }
}

std::vector<Node*> FindShown(std::string_view path) {
    const auto names = SplitWords(path, '/');
    const auto screen = PanelManager::inst().GetPanel(names.at(0));
    if (!screen) return {};
    // It may have opened in this frame.
    screen->node().RebuildLayout();
    std::vector<Node*> found{&screen->node()};
    for (size_t depth = 1; depth < names.size(); ++depth)
        for (const Node* parent : std::exchange(found, {})) CollectShown(*parent, names[depth], found);
    return found;
}

Rect Bounds(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// A battle that is playing its events takes no move, and is better watched without a mask.
bool BattleIsPlaying() {
    const auto screen = PanelManager::inst().GetPanel<PanelBattle>();
    return screen && !screen->awaitsPlayer();
}

}  // namespace

void UIGuideSpotlight::OnUpdate(float deltaTime) {
    _age += deltaTime;
    if (_age < delay || BattleIsPlaying()) return SetLit(false);

    // A card that is being dragged has left its place in the tree, and takes the light along.
    const auto isShown = [](const Handle<Node>& node) { return node && node->activeInHierarchy(); };
    if (!_lit || !Pointer::inst().held() || !std::ranges::all_of(_targets, isShown)) FindTargets();
    if (!_targets.empty()) Enclose();
    SetLit(!_targets.empty());

    // The step waits for its target however long that takes; one that never comes is a fault of the step's content.
    const bool missedBefore = _missedFor >= kPatience;
    _missedFor = _lit ? 0 : _missedFor + deltaTime;
    if (_missedFor >= kPatience && !missedBefore) Log::Error("the tutorial cannot find {0}", target);
}

void UIGuideSpotlight::FindTargets() {
    _targets.clear();
    for (const std::string_view path : SplitWords(target))
        for (Node* found : FindShown(path)) _targets.emplace_back(found);
}

void UIGuideSpotlight::Enclose() {
    _onScreen = _targets[0]->screenRect();
    for (const Handle<Node>& other : _targets) _onScreen = Bounds(_onScreen, other->screenRect());
    const Node& parent = *node().parent();
    const Rect place{parent.ScreenToLocal(_onScreen.min), parent.ScreenToLocal(_onScreen.max)};
    node().SetSize(place.size() + Vec2(2 * kPadding));
    node().SetLocalPosition(place.center());
}

void UIGuideSpotlight::SetLit(bool lit) {
    if (std::exchange(_lit, lit) == lit) return;
    if (!lit) node().SetSize(Vec2(0));
    // A step that is taken up again may find its map cell selected, which the click that it asks for would undo.
    if (auto* toggle = lit ? _targets[0]->Get<Toggle>() : nullptr) toggle->SetIsOn(false);
    onLit.Raise(lit);
}

Vec2 UIGuideSpotlight::NearestOnTarget(Vec2 point) const {
    // A pixel inside, as the very edge may round to either side.
    for (const Axis axis : {kHorizontal, kVertical})
        point[axis] = std::max(_onScreen.min[axis] + 1, std::min(point[axis], _onScreen.max[axis] - 1));
    return point;
}

void UIGuideSpotlight::Describe(Schema& schema) const { BIND_VALUES(target, delay); }

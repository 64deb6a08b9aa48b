#include "game/ui/common/PanelTopMessage.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "game/core/AudioManager.h"
#include "game/core/ModelMessage.h"
#include "platform/scene/PointerHandler.h"
#include "platform/scene/Scene.h"
#include "platform/template/Schema.h"
#include "platform/template/Template.h"
#include "platform/time/Tween.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace {

constexpr float kRise = 225;
constexpr float kSeconds = 3;
constexpr Vec2 kStartStep{16, 8};
// A faded group shows nothing; a rect larger than this share of the screen is a backdrop or a dismissing background.
constexpr float kUnseen = 0.05f;
constexpr float kBackdropShare = 0.25f;

float Area(const Rect& rect) { return rect.empty() ? 0 : rect.size().x * rect.size().y; }

bool CoversScreen(const Rect& rect, Vec2 screen) {
    return rect.min.x <= 1 && rect.min.y <= 1 && rect.max.x >= screen.x - 1 && rect.max.y >= screen.y - 1;
}

// Adds the shown texts and controls below `node`; tells whether one of its images hides the whole screen.
bool Gather(const Node& node, float alpha, Vec2 screen, std::vector<Rect>& needed) {
    if (!node.activeInHierarchy()) return false;
    alpha *= node.alpha();
    if (alpha < kUnseen) return false;
    const Rect rect = node.screenRect();
    bool hides = node.Get<Image>() && CoversScreen(rect, screen);
    const Label* label = node.Get<Label>();
    // A scrolling list is a frame of what it holds, not a control of its own.
    const bool isPointedAt = node.Get<PointerHandler>() && !node.Get<ScrollView>();
    const bool isUsed = (label && !label->text().empty()) || node.Get<Control>() || isPointedAt;
    if (isUsed && Area(rect) < kBackdropShare * screen.x * screen.y) needed.push_back(rect);
    for (const Node* child : node.children()) hides = Gather(*child, alpha, screen, needed) || hides;
    return hides;
}

}  // namespace

void PanelTopMessage::AddListeners() {
    ModelMessage::inst().onShowTopMessage.Subscribe(this, &PanelTopMessage::ShowMessage);
}

void PanelTopMessage::ShowMessage(const std::string& msg) {
    const Handle<Node> line = TakeLine();
    line->SetActive(true);
    line->SetAsLastSibling();
    Handle(line->GetInChildren<Label>())->SetText(msg);
    line->RebuildLayout();
    // The rise is always the same; the lane is the whole screen, and where in it a line starts is its anchor.
    const Vec2 lane = glm::max(line->parent()->size(), Vec2(1));
    line->SetAnchor(Vec2(0.5f) + ClearStart(*line) / lane);
    line->SetAnchoredPosition({0, 0});
    line->SetAlpha(1);

    Tween::Fade(*line, 0, kSeconds);
    Tween::Move(*line, {0, kRise}, kSeconds).OnComplete(this, [this, line] { itemQueue.push(line); });
    AudioManager::inst().Play("errorcod");
}

Vec2 PanelTopMessage::ClearStart(const Node& line) const {
    const Rect screen = line.parent()->rect();
    const Rect own = line.rect();
    const Vec2 preferred = item->localPosition();
    std::vector<Rect> needed = WhatThePlayerNeeds();
    // Lines in flight rise as fast as the new one, so one that starts clear of them stays clear of them.
    const Node& lane = *line.parent();
    for (const Node* other : lane.children())
        if (other != &line && other->activeInHierarchy() && other->alpha() >= kUnseen) {
            const Rect rect = other->screenRect();
            needed.push_back({lane.ScreenToLocal(rect.min), lane.ScreenToLocal(rect.max)});
        }
    const auto covered = [&](Vec2 start) {
        const Rect rise{start + own.min, start + Vec2(0, kRise) + own.max};
        float area = 0;
        for (const Rect& rect : needed) area += Area(rise.Intersection(rect));
        return area;
    };
    const auto distance = [&](Vec2 start) { return glm::length(start - preferred); };
    // The whole rise stays on the screen.
    const Rect starts{screen.min - own.min, screen.max - own.max - Vec2(0, kRise)};
    Vec2 best = preferred;
    float leastCovered = covered(preferred);
    // The starts tried lie on a grid through the preferred one.
    const Vec2 first = preferred - glm::floor((preferred - starts.min) / kStartStep) * kStartStep;
    for (float x = first.x; x <= starts.max.x; x += kStartStep.x)
        for (float y = first.y; y <= starts.max.y; y += kStartStep.y) {
            const Vec2 start{x, y};
            const float area = covered(start);
            if (area < leastCovered - 1 || (area < leastCovered + 1 && distance(start) < distance(best))) {
                best = start;
                leastCovered = std::min(leastCovered, area);
            }
        }
    return best;
}

std::vector<Rect> PanelTopMessage::WhatThePlayerNeeds() const {
    const Node& lane = *item->parent();
    const Vec2 screen = Scene::inst().screenSize();
    std::vector<Rect> needed;
    auto panels = PanelManager::inst().livePanels();
    for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel) {
        if (!*panel || panel->get() == this) continue;
        if (Gather((*panel)->node(), 1, screen, needed)) break;
    }
    for (Rect& rect : needed) rect = {lane.ScreenToLocal(rect.min), lane.ScreenToLocal(rect.max)};
    return needed;
}

Node& PanelTopMessage::TakeLine() {
    if (itemQueue.empty()) return Instantiate(*item, *item->parent());
    Node& line = *itemQueue.front();
    itemQueue.pop();
    return line;
}

void PanelTopMessage::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(item);
}

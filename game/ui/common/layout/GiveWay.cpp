/*
 * Each frame checks whether a watched part of the panel named by screen overlaps an active child
 * of this node, and moves the alpha one step towards 0 or 1 accordingly. Raycasts switch at once,
 * without waiting for the fade.
 */
#include "game/ui/common/layout/GiveWay.h"

#include <algorithm>

#include "framework/ui/PanelManager.h"
#include "platform/template/Schema.h"

namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

void GiveWay::OnUpdate(float deltaTime) {
    const bool isGivingWay = AnyPartShows();
    node().SetBlocksRaycasts(!isGivingWay);
    // The share of a full fade that this frame covers: at 0.05 seconds it is 0.05 / 0.2 = 0.25, so
    // four such frames complete the fade.
    const float step = deltaTime / kFadeSeconds;
    const float alpha = node().alpha();
    node().SetAlpha(isGivingWay ? std::max(0.f, alpha - step) : std::min(1.f, alpha + step));
}

// Shown again at once, so that it never opens faded.
void GiveWay::OnDisable() {
    node().SetBlocksRaycasts(true);
    node().SetAlpha(1);
}

bool GiveWay::AnyPartShows() {
    const Handle<UIPanel> panel = PanelManager::inst().GetPanel(screen);
    if (!panel) return false;
    // The names are searched once for each panel instance, so a part must exist by the time its
    // panel is first seen here. An empty handle in _parts, left by a destroyed part, is skipped
    // below.
    if (panel != _panel) {
        _panel = panel;
        _parts.clear();
        for (const std::string& name : to)
            if (Node* part = panel->node().FindDeep(name)) _parts.emplace_back(*part);
    }
    return std::ranges::any_of(_parts, [this](const Handle<Node>& part) { return part && Covers(*part); });
}

bool GiveWay::Covers(const Node& part) const {
    if (!part.activeInHierarchy()) return false;
    const std::vector<Node*> shown = node().children();
    return std::ranges::any_of(shown, [&part](const Node* child) {
        return child->activeInHierarchy() && child->screenRect().Overlaps(part.screenRect());
    });
}

void GiveWay::Describe(Schema& schema) const { BIND_VALUES(screen, to); }

#include "framework/ui/PanelManager.h"

#include "framework/resources/ResourceManager.h"
#include "framework/ui/UIPanel.h"

namespace Framework::UI {
namespace {

constexpr int kOrdersPerLayer = 1000;
constexpr int kOrderStep = 10;

}  // namespace

Handle<UIPanel> PanelManager::OpenPanel(const std::string& type, const Params& param) {
    Handle<UIPanel> panel = GetPanel(type);
    if (!panel) panel = ResourceManager::inst().InstantiateGameObject<UIPanel>(GetPanelNeedLoadPath(type));
    if (!panel) return {};
    panel->node().SetName(type);
    BringToFront(*panel);
    Guarded(type + ".OnOpen", [&] { panel->OnOpen(param); });
    onPanelOpen.Raise(type);
    return panel;
}

// Ordered from the screens that are live rather than from a count of opens: a count that re-opens raise and closes
// lower would give a new screen the order of one still open, and in time lift a layer's screens over the next layer.
void PanelManager::BringToFront(UIPanel& panel) const {
    std::vector<Handle<UIPanel>> others = livePanels();
    std::erase_if(others, [&](const auto& other) { return other.get() == &panel || other->layer != panel.layer; });
    const int first = static_cast<int>(panel.layer) * kOrdersPerLayer;
    const int last = first + kOrdersPerLayer - kOrderStep;
    int order = others.empty() ? first : others.back()->order() + kOrderStep;
    if (order > last) {
        // The layer has run out of room: close the gaps that closed screens have left.
        order = first;
        for (const auto& other : others) other->SetOrder(std::min(std::exchange(order, order + kOrderStep), last - 1));
    }
    panel.SetOrder(std::min(order, last));
}

Handle<UIPanel> PanelManager::GetPanel(std::string_view type) const {
    const auto found = _cacheDict.find(type);
    return found == _cacheDict.end() ? nullptr : found->second;
}

bool PanelManager::IsOpen(std::string_view type) const {
    const Handle<UIPanel> panel = GetPanel(type);
    return panel && panel->isOpen;
}

void PanelManager::ClosePanel(std::string_view type) {
    if (const Handle<UIPanel> panel = GetPanel(type)) panel->OnClose();
}

std::string PanelManager::GetPanelNeedLoadPath(const std::string& type) const {
    return GetPanel(type) ? std::string() : PANEL_PATH + type + PANEL_SUFFIX;
}

void PanelManager::CloseAll() {
    const bool wasClosingAll = std::exchange(_closingAll, true);
    for (const auto& panel : livePanels()) {
        // One that fails to close must still not outlive its game state.
        if (panel && panel->isOpen && !Guarded("closing a screen", [&] { panel->OnClose(); }) && panel)
            panel->node().Destroy();
    }
    _closingAll = wasClosingAll;
}

void PanelManager::ResubscribeAll() {
    for (const auto& panel : livePanels())
        if (panel && panel->isOpen) Guarded("subscribing a screen again", [&] { panel->Resubscribe(); });
}

std::vector<Handle<UIPanel>> PanelManager::livePanels() const {
    std::vector<Handle<UIPanel>> panels;
    for (const auto& [type, panel] : _cacheDict)
        if (panel) panels.push_back(panel);
    std::stable_sort(panels.begin(), panels.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
    return panels;
}

void PanelManager::AddPanel(UIPanel& panel) {
    if (auto& entry = _cacheDict[ClassName(typeid(panel))]; !entry) entry = panel;
}

void PanelManager::RemovePanel(const UIPanel& panel) {
    const auto found = _cacheDict.find(ClassName(typeid(panel)));
    if (found != _cacheDict.end() && found->second.get() == &panel) _cacheDict.erase(found);
}

}  // namespace Framework::UI

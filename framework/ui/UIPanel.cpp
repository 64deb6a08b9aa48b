/*
 * Ties a screen's life to PanelManager: OnCreate registers it, OnOpen subscribes its listeners and
 * OnDestroy takes it out again. OnClose only drops the listeners and destroys the node.
 * RemoveListeners can therefore run twice, so overrides must tolerate a repeat.
 */
#include "framework/ui/UIPanel.h"

#include "platform/scene/Canvas.h"
#include "platform/template/Schema.h"

namespace Framework::UI {

void UIPanel::OnCreate() {
    _canvas = node().GetOrAdd<Canvas>();
    PanelManager::inst().AddPanel(*this);
}

void UIPanel::OnOpen(const Params& opening) {
    param = opening;
    // Screens re-open to refresh in place; subscribing again would hand them every event twice.
    if (!isOpen) AddListeners();
    // AddListeners may itself close the screen, and a destroyed one must not be marked open.
    isOpen = alive();
    SetEnabled(true);
}

void UIPanel::OnClose() {
    RemoveListeners();
    node().Destroy();
}

void UIPanel::OnDestroy() {
    PanelManager::inst().RemovePanel(*this);
    // Covers a node that is destroyed without going through OnClose.
    RemoveListeners();
    isOpen = false;
}

void UIPanel::Resubscribe() {
    RemoveListeners();
    AddListeners();
}

int UIPanel::order() const { return _canvas->sortingOrder(); }

void UIPanel::SetOrder(int order) { _canvas->SetSortingOrder(order); }

void UIPanel::Describe(Schema& schema) const {
    schema.Choice("layer", &UIPanel::layer, {"Bottom", "Normal", "Popup", "Message", "Guide", "Top"});
    BIND_ACTIONS(OnClose);
}

}  // namespace Framework::UI

// The base of every screen and popup: the component on the root of its template.
#pragma once

#include "framework/ui/PanelManager.h"
#include "platform/scene/Node.h"

class Canvas;

namespace Framework::UI {

class UIPanel : public Component {
public:
    PanelManager::EPanelLayer layer = PanelManager::EPanelLayer::Normal;
    bool isOpen = false;

    // Runs on every open, also of a screen that is open already. Overrides call it first.
    virtual void OnOpen(const Params& param);
    // Destroys the screen at once; code after it may still read plain members, but no handle.
    virtual void OnClose();

    // Drops the subscriptions of AddListeners and makes them again.
    void Resubscribe();

    int order() const;
    void SetOrder(int order);

    void Describe(Schema& schema) const override;

protected:
    // Overrides call it first.
    void OnCreate() override;
    void OnDestroy() override;

    // Runs on the first open only.
    virtual void AddListeners() {}
    // Runs on close and again on destruction. Subscriptions owned by the screen end with it without help.
    virtual void RemoveListeners() {}

    Params param;
    Handle<Canvas> _canvas;
};

}  // namespace Framework::UI

using Framework::UI::UIPanel;

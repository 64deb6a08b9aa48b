// The base of the tip popups: puts its content beside the anchor given as parameter 0, and goes when that does.
#pragma once

#include "framework/ui/UIPanel.h"

class PanelTipsBase : public UIPanel {
public:
    void OnOpen(const Params& param) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;

private:
    Handle<Node> _root;
    Handle<Node> _parent;  // the anchor
    bool _anchored = false;
};

// The developer command screen, which refuses to run in this game.
#pragma once

#include "framework/ui/UIPanel.h"

class PanelGM : public UIPanel {
public:
    void OnOpen(const Params& param) override;
};

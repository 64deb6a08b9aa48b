// Covers the game while a lost connection is being restored, and gives up when that takes too long.
#pragma once

#include "framework/ui/UIPanel.h"

class PanelReconnect : public UIPanel {
protected:
    void OnUpdate(float deltaTime) override;

private:
    float _time = 0;
};

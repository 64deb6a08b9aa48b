// The loading screen, whose bar fills by the clock while a game state opens its screens behind it.
#pragma once

#include <functional>

#include "framework/ui/UIPanel.h"

class Slider;

class PanelLoading : public UIPanel {
public:
    // Runs `step` shortly after the start, and closes the screen after `duration`.
    void ShowFakeLoading(std::function<void()> step, float duration);
    void SetProgress(float value);

    void Describe(Schema& schema) const override;

private:
    void RunHandler();
    Routine SetFakeProgress(float duration);

    Handle<Node> BigLoading;
    Handle<Slider> slider;
    std::function<void()> handler;
};

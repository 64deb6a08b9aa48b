// The tutorial's overlay: it shows the current step's template, and a button that skips the first adventure's lessons.
#pragma once

#include <optional>

#include "framework/ui/UIPanel.h"

class Button;
class UIGuideStep;

class PanelGuide : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void OnUpdate(float deltaTime) override;
    void Describe(Schema& schema) const override;

private:
    void AddListeners() override;
    void Refresh();
    void OnSkip();

    Handle<Node> stepContainer;
    Handle<Button> skipBtn;
    Handle<UIGuideStep> _guideStep;

    bool _skipOffered = false;               // up to the end of the first adventure
    std::optional<Vec2> _edgePlace;          // the skip button's place in the template
    static constexpr float kSkipInset = 28;  // from the right end of the words' bubble
    static constexpr float kStill = 1e-3f;   // world units that a rounding may leave between it and its place
};

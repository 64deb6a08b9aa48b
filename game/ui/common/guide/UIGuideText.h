// The box of a tutorial step's text, which it is sized for and types.
#pragma once

#include <string>

#include "platform/scene/Node.h"

class Label;

class UIGuideText : public Component {
public:
    static constexpr float MAX_WIDTH = 305.8f, OFFSET_WIDTH = 17, OFFSET_HEIGHT = 17;

    // Typed over `time` seconds, or at once.
    void Show(const std::string& text, float time);

protected:
    void OnCreate() override;

private:
    void FitTo(const std::string& text);
    Routine Type(std::string text, float time);

    float _height = 22;  // of a line
    Handle<Label> _textContent;
    RoutineHandle _typing;
};

// Implemented, beside Component, by whatever takes typing while it has the scene's focus.
#pragma once

#include "platform/window/InputEvent.h"

class KeyboardHandler {
public:
    virtual void OnKey(const Input::KeyDown& key) = 0;
    virtual void OnText(const std::string& text) = 0;
    virtual void OnComposition(const std::string& text) = 0;
    virtual void OnBlur() = 0;

protected:
    ~KeyboardHandler() = default;
};

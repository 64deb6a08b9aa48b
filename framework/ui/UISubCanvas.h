// Draws its node just above the rest of the screen that it is on.
#pragma once

#include "platform/scene/Component.h"

class Canvas;

namespace Framework::UI {

class UISubCanvas : public Component {
protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Handle<Canvas> _canvas;
};

}  // namespace Framework::UI

using Framework::UI::UISubCanvas;

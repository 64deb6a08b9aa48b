// A debugging aid: it moves `target` to wherever its node is clicked, and logs both places.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/PointerHandler.h"

class Canvas;

namespace Framework::UI {

class Test : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Schema& schema) const override;

private:
    Handle<Canvas> canvas;
    Handle<Node> target;
};

}  // namespace Framework::UI

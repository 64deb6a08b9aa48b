// A control that raises an event when it is clicked.
#pragma once

#include "platform/ui/Control.h"

class Button : public Control {
public:
    Event<> onClick;

    void Describe(Schema& schema) const override;

protected:
    void OnUse(const PointerEvent&) override { onClick.Raise(); }
};

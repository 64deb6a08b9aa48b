// The name entry of a tutorial step, which ends when the server has accepted the name.
#pragma once

#include "platform/scene/Node.h"

class Button;
class InputField;

class UIViewChangeName : public Component {
public:
    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

private:
    Handle<InputField> input;
    Handle<Button> btnSure;
};

// The choice of language, on the node of its drop-down control.
#pragma once

#include <string>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

class ComboBox;

class DropDown : public Component {
public:
    Event<std::string> clickEvent;  // the chosen caption: "Chinese" or "English"
    int index = 0;

    // Selects the language in use, whatever `id` says.
    void onOpen(int id);
    void Drop_select(int n);
    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

private:
    Handle<ComboBox> dpn;
};

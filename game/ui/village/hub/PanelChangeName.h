// Asks the player for a name, and stays until the server accepts one or the player puts it off.
#pragma once

#include "framework/ui/UIPanel.h"

class Button;
class InputField;

class PanelChangeName : public UIPanel {
public:
    void Describe(Schema& schema) const override;

private:
    void AddListeners() override;
    void OnBtnSureClick();

    Handle<InputField> input;
    Handle<Button> btnSure;
};

// An item of a UISelectorList: a button that selects it and a mark that shows while it is selected.
#pragma once

#include "platform/scene/Node.h"

class Button;

namespace Framework::UI {

class UISelectorList;

class UISelectorItem : public Component {
public:
    Handle<Button> trigger;  // the first button on or below the item, unless the template binds another

    bool selected() const { return _selected; }
    void SetSelectState(bool isSelected);
    // A disabled item cannot be clicked, whatever is selected, until its list is filled again.
    void SetEnabled(bool isEnabled);

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

private:
    void ShowState();

    Handle<Node> selectedObj;
    bool disableOrHideTrigger = true;
    Handle<UISelectorList> _parent;
    bool _selected = false, _clickable = true;
};

}  // namespace Framework::UI

using Framework::UI::UISelectorItem;

#include "framework/ui/UISelectorItem.h"

#include "framework/ui/UISelectorList.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

namespace Framework::UI {

void UISelectorItem::OnCreate() {
    _parent = node().GetInParents<UISelectorList>();
    if (!trigger) trigger = node().GetInChildren<Button>();
    ShowState();
}

void UISelectorItem::SetSelectState(bool isSelected) {
    _selected = isSelected;
    ShowState();
}

void UISelectorItem::SetEnabled(bool isEnabled) {
    _clickable = isEnabled;
    ShowState();
}

// Kept apart from the selection: deselecting all after a fill would re-enable the items that the fill has disabled.
void UISelectorItem::ShowState() {
    const bool canDeselect = _parent && _parent->allowEmpty;
    trigger->SetInteractable(_clickable && (canDeselect || !disableOrHideTrigger || !_selected));
    if (!canDeselect && !disableOrHideTrigger) trigger->SetActive(!_selected);
    if (selectedObj) selectedObj->SetActive(_selected);
}

void UISelectorItem::Describe(Schema& schema) const {
    BIND_OPTIONAL_FIELDS(trigger, selectedObj);
    BIND_VALUES(disableOrHideTrigger);
}

}  // namespace Framework::UI

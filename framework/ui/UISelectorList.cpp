/*
 * Keeps at most one selected index over a list of items. Refresh fills them through UIList, then
 * Reset rebuilds itemList from those in use, wires their clicks and clears the selection. A click
 * runs SelectIndex, which updates the marks through MarkIndex before it calls the select action.
 */
#include "framework/ui/UISelectorList.h"

#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

namespace Framework::UI {

void UISelectorList::OnCreate() {
    UIList::OnCreate();
    WireItems();
}

void UISelectorList::Refresh(int count, const Fill& callback) {
    UIList::Refresh(count, [&](int index, Node& item) {
        // Reused items may still be disabled from the last fill; enabling comes first so that the
        // callback can disable them again.
        Handle(item.Get<UISelectorItem>())->SetEnabled(true);
        if (callback) callback(index, item);
    });
    if (alive()) Reset(_activeCaount);
}

void UISelectorList::Reset(int count) {
    itemList.clear();
    for (int index = 0; index < count; ++index) itemList.emplace_back(instList.at(index)->Get<UISelectorItem>());
    WireItems();
    UnselectAll();
}

void UISelectorList::WireItems() {
    for (int index = 0; Has(index); ++index) {
        Event<>& onClick = itemList[index]->trigger->onClick;
        // Items are wired again on every Reset, and a handler left over would make one click
        // select twice.
        onClick.Clear();
        onClick.Subscribe(this, [this, index] { SelectIndex(index); });
    }
}

bool UISelectorList::SelectIndex(int index) {
    if (!Has(index)) return false;
    // With allowEmpty, clicking item 2 while it is selected marks -1, yet the callback still
    // receives 2.
    MarkIndex(allowEmpty && index == _curIndex ? -1 : index);
    if (const auto onSelect = _onSelect) onSelect(index);  // a copy: the callback may set another
    return true;
}

void UISelectorList::MarkIndex(int selected) {
    _curIndex = Has(selected) ? selected : -1;
    for (int index = 0; Has(index); ++index)
        if (itemList[index]) itemList[index]->SetSelectState(index == _curIndex);
}

void UISelectorList::Describe(Schema& schema) const {
    UIList::Describe(schema);
    BIND_OPTIONAL_FIELDS(itemList);
    BIND_VALUES(allowEmpty);
}

}  // namespace Framework::UI

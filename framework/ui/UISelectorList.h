// A list of which one item is selected. Its items are filled like those of any list, or fixed in its template.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UISelectorItem.h"

namespace Framework::UI {

class UISelectorList : public UIList {
public:
    std::vector<Handle<UISelectorItem>> itemList;
    bool allowEmpty = false;  // a click on the selected item deselects it

    // Called with the clicked index, also when that deselects.
    void SetSelectAction(std::function<void(int)> onSelect) { _onSelect = std::move(onSelect); }
    // Nothing is selected afterwards.
    void Refresh(int count, const Fill& callback = {}) override;
    void Reset(int count);

    // -1 when nothing is selected.
    int selectedIndex() const { return _curIndex; }
    // As a click does. False for an index without an item.
    bool SelectIndex(int index);
    // Shows that item as the selected one without calling back; none for an index without an item.
    void MarkIndex(int index);
    void UnselectAll() { MarkIndex(-1); }

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

private:
    bool Has(int index) const { return index >= 0 && index < std::ssize(itemList); }
    void WireItems();

    std::function<void(int)> _onSelect;
    int _curIndex = -1;
};

}  // namespace Framework::UI

using Framework::UI::UISelectorList;

#include "framework/ui/UIList.h"

#include <algorithm>

#include "platform/template/Schema.h"
#include "platform/template/Template.h"

namespace Framework::UI {

void UIList::OnCreate() {
    if (itemPrefab && itemPrefab->IsWithin(node())) itemPrefab->SetActive(false);
}

void UIList::Refresh(int count, const Fill& callback) {
    if (count > kMostItems) Log::Warning("{0} shows {1} of its {2} items", node().path(), kMostItems, count);
    count = std::min(count, kMostItems);
    // Counts only the items that exist, so that a list without a template never hands out items it has not made.
    _activeCaount = 0;
    // A callback may close the screen that the list is on.
    for (int index = 0; index < count && alive(); ++index) {
        const Handle<Node> item = ShowItem();
        if (!item) break;
        if (callback) Guarded("filling a list", [&] { callback(index, *item); });
    }
    for (size_t index = _activeCaount; index < instList.size(); ++index)
        if (instList[index]) instList[index]->SetActive(false);
}

Handle<Node> UIList::ShowItem() {
    const size_t index = _activeCaount;
    if (index >= instList.size() || !instList[index]) {
        if (!itemPrefab) {
            Log::Info("list item is null");
            return {};
        }
        instList.resize(std::max(instList.size(), index + 1));
        instList[index] = Instantiate(*itemPrefab, node());
    }
    ++_activeCaount;
    instList[index]->SetActive(true);
    return instList[index];
}

void UIList::Remove(int index) {
    if (index < 0 || index >= std::ssize(instList))
        throw std::out_of_range(Format("{0} has no item {1}", node().path(), index));
    instList.erase(instList.begin() + index);
    // Dropping an item that is not in use must not drop a shown one from the count, nor take the count below 0.
    if (index < _activeCaount) --_activeCaount;
}

void UIList::HideAll() { UIList::Refresh(0); }

std::vector<Handle<Node>> UIList::GetItems() const { return {instList.begin(), instList.begin() + _activeCaount}; }

void UIList::Describe(Schema& schema) const { BIND_OPTIONAL_FIELDS(itemPrefab); }

}  // namespace Framework::UI

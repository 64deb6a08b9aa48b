// A list of like items, children of its node, made from one template item and reused from fill to fill.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Node.h"

namespace Framework::UI {

class UIList : public Component {
public:
    using Fill = std::function<void(int index, Node& item)>;

    // More than any screen lists, and far fewer than a message can hold: a longer list is cut, so that a list on the
    // wire cannot cost a frame the time and memory of tens of thousands of items.
    static constexpr int kMostItems = 1000;

    // Shows exactly `count` items, but no more than kMostItems, and calls `callback` for each.
    virtual void Refresh(int count, const Fill& callback = {});
    // The same with each item's component T: `callback(int index, T& item)`.
    template <class T, class Callback>
    void Foreach(int count, Callback callback) {
        Refresh(count, [&](int index, Node& item) { callback(index, *Handle<T>(item.Get<T>())); });
    }
    // One item for each element of `range`: `callback(T& item, element)`.
    template <class T, class Range, class Callback>
    void Show(const Range& range, Callback callback) {
        auto element = std::begin(range);
        Foreach<T>(static_cast<int>(std::size(range)), [&](int, T& item) { callback(item, *element++); });
    }

    // Both put one more item in use at the end. Empty when the list has no template item.
    virtual Handle<Node> ShowItem();
    virtual Handle<Node> Add() { return ShowItem(); }
    // Forgets the item; the caller hides or destroys it.
    virtual void Remove(int index);
    virtual void HideAll();
    // Those in use.
    virtual std::vector<Handle<Node>> GetItems() const;
    int count() const { return _activeCaount; }

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

    Handle<Node> itemPrefab;
    std::vector<Handle<Node>> instList;
    int _activeCaount = 0;
};

// Marks a list whose items are fixed in its template.
class UIFixedList : public Component {};

}  // namespace Framework::UI

using Framework::UI::UIFixedList;
using Framework::UI::UIList;

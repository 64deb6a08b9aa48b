// Searching and patching the lists inside messages, whose entries are told apart by one number: `&PlayerHero::id`.
#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <string>
#include <vector>

#include "game/models/Record.h"

namespace KeyedList {

// The position of the first entry with that key, or the list's end.
template <class List, class Key>
auto Locate(List& list, Key key, int value) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return std::invoke(key, entry) == value; });
}

template <class List, class Key>
bool Contains(const List& list, Key key, int value) {
    return Locate(list, key, value) != list.end();
}

template <class List>
bool Contains(const List& ids, int id) {
    return Contains(ids, std::identity(), id);
}

// A copy of the first entry with that key.
template <class List, class Key>
Record<typename List::value_type> Find(const List& list, Key key, int value) {
    const auto found = Locate(list, key, value);
    if (found == list.end()) return {};
    return *found;
}

// A copy of the entry at that position.
template <class List>
Record<typename List::value_type> At(const List& list, int index) {
    if (index < 0 || index >= std::ssize(list)) return {};
    return list[index];
}

// Puts `entry` in the place of the first one with its key. False when there is none.
template <class List, class Key>
bool Replace(List& list, Key key, const typename List::value_type& entry) {
    const auto found = Locate(list, key, std::invoke(key, entry));
    if (found == list.end()) return false;
    *found = entry;
    return true;
}

template <class List, class Key>
void ReplaceOrAppend(List& list, Key key, const typename List::value_type& entry) {
    if (!Replace(list, key, entry)) *list.Add() = entry;
}

// Removes the first entry with that key. False when there is none.
template <class List, class Key>
bool Remove(List& list, Key key, int value) {
    const auto found = Locate(list, key, value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

// Appends `entry`, removing the first one with its key. False when the key is new.
template <class List, class Key>
bool MoveToEnd(List& list, Key key, const typename List::value_type& entry) {
    const bool known = Remove(list, key, std::invoke(key, entry));
    *list.Add() = entry;
    return known;
}

template <class List>
std::vector<typename List::value_type> ToVector(const List& list) {
    return {list.begin(), list.end()};
}

// The entries on one line, for the log.
template <class List>
std::string Describe(const List& list) {
    std::string line;
    for (const auto& entry : list) {
        if (!line.empty()) line += ", ";
        if constexpr (requires { entry.ShortDebugString(); })
            line += "{" + entry.ShortDebugString() + "}";
        else
            line += std::to_string(entry);
    }
    return "[" + line + "]";
}

}  // namespace KeyedList

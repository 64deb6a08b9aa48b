// Reads a column that has one entry for each level, from level 1 on.
#pragma once

#include <optional>
#include <vector>

// Empty for a level that the column does not reach.
template <class Value>
std::optional<Value> AtLevel(const std::vector<Value>& column, int level) {
    if (level < 1 || level > std::ssize(column)) return std::nullopt;
    return column[level - 1];
}

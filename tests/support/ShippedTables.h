// Tables for tests that need no screen: the game's own data files, or a few rows made on the spot.
#pragma once

#include "game/tables/Tables.h"

// The assets folder of the source tree.
std::filesystem::path SourceAssets();

// Replaces whatever earlier tests left in the tables.
void LoadShippedTables(std::string_view language = Tables::kEnglish);

// SetRows<DropConfig>({{.id = 1, .level = 3, .gold = 20}});
template <class Table>
void SetRows(const std::vector<typename Table::Item>& rows) {
    TableStore::Contents contents;
    for (const auto& row : rows) contents.Add(row.id, std::make_shared<typename Table::Item>(row));
    Table::store().Replace(std::move(contents));
}

/*
 * Fills the shared tables from the source tree's assets, emptying them first.
 */
#include "tests/support/ShippedTables.h"

std::filesystem::path SourceAssets() { return VELMORA_SOURCE_ASSETS; }

void LoadShippedTables(std::string_view language) {
    Tables::ClearAll();
    Tables::LoadAll(language, Tables::FromFolder(SourceAssets()));
}

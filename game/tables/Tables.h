// The pass that loads every table in one language, for the client, the local server and the tests alike.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/TableStore.h"

namespace Tables {

inline constexpr std::string_view kEnglish = "en";
inline constexpr std::string_view kChinese = "zh";

// Gives the text at an asset path such as "Config/zh.csv", or nothing when there is no such asset.
using Source = std::function<std::optional<std::string>(const std::string& path)>;

// Failures are logged, and a table whose file is missing keeps what it held.
void LoadAll(std::string_view language, const Source& source);
void ClearAll();

// The client's tables, in the alphabetical order in which they load.
const std::vector<TableStore*>& All();
// Where the copy of a data file for that language lies.
std::string PathFor(std::string_view path, std::string_view language);
// Reads plain files below `root`.
Source FromFolder(std::filesystem::path root);

// Adds a table that only the local server reads to LoadAll. It has one file, "Config/Server/<Name>.csv", for both
// languages. Write below the table:
//     inline const Tables::ServerTable kFruitConfig(FruitConfig::store());
struct ServerTable {
    explicit ServerTable(TableStore& table);
};

}  // namespace Tables

// Fills a table from the text of its data file.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/config/TableStore.h"

namespace Framework::Config {

class ConfigLoader {
public:
    struct ParseResult {
        std::variant<std::monostate, int, float, std::string, std::vector<int>, std::vector<float>,
                     std::vector<std::string>>
            value;
        std::string error;  // empty when the cell parsed
    };

    // Bad cells and ids are logged. A line that cannot be read at all throws; the rows before it stay in the table.
    static void Load(std::string_view content, TableStore& table);

    // The positions of the columns that the client reads.
    static std::vector<int> ReadFlag(const std::vector<std::string>& flagList);
    static bool IsEmptyLine(const std::vector<std::string>& list);
    static ParseResult ParseValue(std::string_view type, std::string_view content);
};

}  // namespace Framework::Config

using Framework::Config::ConfigLoader;

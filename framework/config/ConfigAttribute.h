// Ties a table class to its data file.
#pragma once

#include <string_view>

namespace Framework::Config {

struct ConfigAttribute {
    std::string_view name;  // of the table class, for the log
    std::string_view path;  // asset path, such as "Config/CardConfig.csv"
};

}  // namespace Framework::Config

using Framework::Config::ConfigAttribute;

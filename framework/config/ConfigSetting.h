// The constants of the data files' format.
#pragma once

#include <cstddef>
#include <string_view>

namespace Framework::Config {

struct ConfigSetting {
    // Rows count from 1 among the lines that are not blank.
    static constexpr size_t TYPE_ROW = 1;
    static constexpr size_t NAME_ROW = 2;
    // Notes for people; the loader does not use the cells.
    static constexpr size_t ANNOTATION_ROW = 3;
    static constexpr size_t READ_FLAG_ROW = 4;
    // The number of header rows is derived from this, so every other row constant must stay below
    // it.
    static constexpr size_t CONTENT_ROW = 5;

    // Looked for anywhere within a flag cell, not compared with the whole of it.
    static constexpr std::string_view READ_FLAG = "client";
    static constexpr std::string_view INT_FLAG = "int";
    static constexpr std::string_view FLOAT_FLAG = "float";
    static constexpr std::string_view STRING_FLAG = "string";
    static constexpr std::string_view INT_ARRAY_FLAG = "int[]";
    static constexpr std::string_view FLOAT_ARRAY_FLAG = "float[]";
    static constexpr std::string_view STRING_ARRAY_FLAG = "string[]";
    // Differs from the comma between cells, so "4|2|1" stays one cell with three values.
    static constexpr char ARRAY_SEPARATOR = '|';
    // The column of this name supplies the row's key only when its type is "int".
    static constexpr std::string_view KEY_NAME = "id";
    static constexpr std::string_view CURRENT_LANGUAGE = "en";
};

}  // namespace Framework::Config

using Framework::Config::ConfigSetting;

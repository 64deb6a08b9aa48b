// Splits a comma-separated line into fields, and joins fields into such a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CSVReader {
public:
    // Appends the line's fields, untrimmed. Throws when a closing quote is followed by anything but a separator.
    static void ParseLine(std::string_view line, std::vector<std::string>& fieldList);

    static std::string GetCSVFormat(std::string_view str);
    static std::string GetCSVFormatLine(const std::vector<std::string>& strList);

private:
    static constexpr char _csvSeparator = ',';
};

#include "framework/config/CSVReader.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr char kQuote = '"';
constexpr std::string_view kLineEnd = "\r\n";

// Reads the quoted field whose text begins at `at` and returns the position after its closing quote.
size_t ReadQuoted(std::string_view line, size_t at, std::string& field) {
    while (true) {
        const size_t quote = line.find(kQuote, at);
        field += line.substr(at, quote - at);
        if (quote == line.npos) {
            field += kLineEnd;
            return line.size();
        }
        at = quote + 1;
        if (at == line.size() || line[at] != kQuote) return at;
        field += line[at++];
    }
}

}  // namespace

void CSVReader::ParseLine(std::string_view line, std::vector<std::string>& fieldList) {
    if (line.empty()) fieldList.emplace_back();  // an empty line counts as two empty fields
    for (size_t at = 0; at <= line.size(); ++at) {
        if (at < line.size() && line[at] == kQuote) {
            at = ReadQuoted(line, at + 1, fieldList.emplace_back());
            if (at < line.size() && line[at] != _csvSeparator) throw std::runtime_error("格式错误，错误的双引号转义");
        } else {
            const size_t end = std::min(line.find(_csvSeparator, at), line.size());
            fieldList.emplace_back(line.substr(at, end - at));
            at = end;
        }
    }
}

std::string CSVReader::GetCSVFormat(std::string_view str) {
    // A quote too: a field written bare that begins with one would read back as a quoted field, or fail to read.
    if (str.find(_csvSeparator) == str.npos && str.find(kQuote) == str.npos) return std::string(str);
    std::string quoted(1, kQuote);
    for (const char character : str) quoted.append(character == kQuote ? 2 : 1, character);
    return quoted + kQuote;
}

std::string CSVReader::GetCSVFormatLine(const std::vector<std::string>& strList) {
    std::string line;
    for (const std::string& field : strList) {
        if (&field != &strList.front()) line += _csvSeparator;
        line += GetCSVFormat(field);
    }
    return line.append(kLineEnd);
}

/*
 * Turns the text of a data file into the rows of a table. The text is cut into non-blank lines;
 * the header lines among them settle which columns are read, under what type and into which member
 * of the row struct. Each later line becomes a new row, whose cells are parsed by the column's
 * type and moved into the members through typed addresses. Rows gather in separate contents that
 * replace the table's own in one step at the end, so a half-read table is never seen. Bad cells
 * are logged and reading goes on, while a malformed line or a type mismatch throws.
 */
#include "framework/config/ConfigLoader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>

#include "framework/config/CSVReader.h"
#include "framework/config/ConfigSetting.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace Framework::Config {
namespace {

using ParseResult = ConfigLoader::ParseResult;

constexpr size_t kHeaderRows = ConfigSetting::CONTENT_ROW - 1;
// Marks a row for which no key column was read. The lowest int therefore cannot serve as an id.
constexpr int kNoKey = std::numeric_limits<int>::min();
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A file saved with a byte-order mark or with Windows line ends reads as the same rows as a plain one: left in, the
// mark would spoil the first type cell, so that no row had its key, and a carriage return would make a blank line a row
// and a quoted last field a format error, each ending the load of the table early.
std::vector<std::string_view> CountedLines(std::string_view content) {
    if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
    // The lines are views into the content, which must outlive them.
    std::vector<std::string_view> lines = SplitAt(content, '\n');
    for (std::string_view& line : lines)
        if (line.ends_with('\r')) line.remove_suffix(1);
    // Must follow the removal of carriage returns, since a line holding just one is empty only
    // then. Row numbers in the log therefore skip blank lines.
    std::erase(lines, "");
    return lines;
}

// An empty cell reads as 0 without an error. A bad one also gives 0, but sets the error.
template <class Number>
Number ParseNumber(std::string_view cell, std::string& error) {
    std::string_view digits = Trim(cell);
    if (digits.empty()) return 0;
    // from_chars does not accept a leading plus, so "+5" is read as "5". In "+-5" the plus is left
    // in, so that it fails instead of reading as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    Number value = 0;
    const auto [end, failure] = std::from_chars(digits.begin(), digits.end(), value);
    // The whole cell must be used up: "12a" stops at the letter and fails, as does "3.5" read as
    // an int. The finite test turns away "inf" and "nan", which from_chars accepts for floats.
    if (failure == std::errc() && end == digits.end() && std::isfinite(value)) return value;
    error = Format(std::integral<Number> ? "parse int error {0}" : "parse float error {0}", cell);
    return 0;
}

// Stops at the first bad piece but keeps the full length: "4|x|1" gives 4, 0, 0 and an error that
// names "x". An empty piece between separators reads as 0.
template <class Number>
std::vector<Number> ParseNumbers(std::string_view cell, std::string& error) {
    const auto pieces = SplitAt(cell, ConfigSetting::ARRAY_SEPARATOR);
    std::vector<Number> values(pieces.size());
    for (size_t i = 0; i < pieces.size() && error.empty(); ++i) values[i] = ParseNumber<Number>(pieces[i], error);
    return values;
}

std::vector<std::string> ParseStrings(std::string_view cell) {
    const auto pieces = SplitAt(cell, ConfigSetting::ARRAY_SEPARATOR);
    return {pieces.begin(), pieces.end()};
}

// Replaces each backslash followed by the letter n with a real line break, dropping the part
// already copied from the front of the view.
std::string WithLineBreaks(std::string_view cell) {
    constexpr std::string_view kEscape = "\\n";
    std::string text;
    for (size_t at; (at = cell.find(kEscape)) != cell.npos; cell.remove_prefix(at + kEscape.size()))
        text.append(cell.substr(0, at)).push_back('\n');
    return text.append(cell);
}

// A cell without a value, as from an unknown type name, leaves the member at its default. A bad
// number does carry a value, so its 0 overwrites the default.
template <class Member>
void MoveInto(const Field& field, ParseResult& result) {
    if (std::holds_alternative<std::monostate>(result.value)) return;
    Member* value = std::get_if<Member>(&result.value);
    if (!value) throw std::runtime_error("a column's type is not that of its field");
    *static_cast<Member*>(field.address) = std::move(*value);
}

// The type here comes from the row struct, while the value's type comes from the file. An "int"
// column bound to a float member is not converted: it throws and ends the load.
void Assign(const Field& field, ParseResult& result) {
    switch (field.type) {
        case Field::Type::Int: return MoveInto<int>(field, result);
        case Field::Type::Float: return MoveInto<float>(field, result);
        case Field::Type::String: return MoveInto<std::string>(field, result);
        case Field::Type::IntArray: return MoveInto<std::vector<int>>(field, result);
        case Field::Type::FloatArray: return MoveInto<std::vector<float>>(field, result);
        case Field::Type::StringArray: return MoveInto<std::vector<std::string>>(field, result);
    }
}

// One pass over the lines of one file.
class TableReader {
public:
    TableReader(const TableStore& table, TableStore::Contents& contents)
        : _name(table.attribute().name), _rowType(table.rowType()), _contents(contents) {}

    // Needs at least the header lines to be present; Load checks this before calling. Rows count
    // from 1, hence the row - 1 when indexing.
    void Read(std::span<const std::string_view> lines) {
        ReadHeader(lines);
        for (size_t row = ConfigSetting::CONTENT_ROW; row <= lines.size(); ++row)
            if (!ReadRow(lines[row - 1], row)) return;
    }

private:
    // A column that the client reads. Its position indexes the cells of a line, while its field
    // indexes the members of the row struct, so the two orders may differ.
    struct Column {
        size_t position;
        std::string name;
        std::string type;
        std::optional<size_t> field;  // empty when the row struct has no such member
        bool isKey;
    };

    void ReadHeader(std::span<const std::string_view> lines) {
        std::vector<std::string> header[kHeaderRows];
        // The annotation row is split too although its cells go unused, so a misplaced quote there
        // still throws.
        for (size_t row = 0; row < kHeaderRows; ++row) CSVReader::ParseLine(lines[row], header[row]);
        for (const size_t position : ConfigLoader::ReadFlag(header[ConfigSetting::READ_FLAG_ROW - 1])) {
            // A type or name row that is shorter than the flagged position throws here.
            const std::string& type = header[ConfigSetting::TYPE_ROW - 1].at(position);
            const std::string_view name = Trim(header[ConfigSetting::NAME_ROW - 1].at(position));
            _columns.push_back({position, std::string(name), std::string(Trim(type)), FindField(name),
                                name == ConfigSetting::KEY_NAME && type == ConfigSetting::INT_FLAG});
        }
    }

    // The index found also fits the bound fields, because one macro argument list produces both
    // the names and the addresses. Names are trimmed since that list is written as "id, name",
    // where the second piece starts with a space.
    std::optional<size_t> FindField(std::string_view name) const {
        const auto names = SplitAt(_rowType.columns, ',');
        const auto found = std::ranges::find(names, name, Trim);
        return found == names.end() ? std::nullopt : std::optional<size_t>(found - names.begin());
    }

    // False when the rest of the file is not to be read.
    bool ReadRow(std::string_view line, size_t rowNumber) {
        // ParseLine appends, so the cells of the previous row must go first.
        _cells.clear();
        CSVReader::ParseLine(line, _cells);
        // Lines of separators alone, such as ",,", are skipped before the key check, which could
        // otherwise end the load.
        if (ConfigLoader::IsEmptyLine(_cells)) return true;

        // Also fills the fields with addresses inside this new row, so they are good for this row
        // only.
        AnyRow row = _rowType.make(_fields);
        int key = kNoKey;
        bool keyIsBad = false;
        for (const Column& column : _columns) {
            if (!column.field) {
                Log::Error("{0} can't find field {1}", _name, column.name);
                continue;
            }
            ParseResult cell = ParseCell(column, rowNumber);
            if (column.isKey) {
                // The key flag is set only for the type "int", so the value is sure to hold an
                // int, even when parsing failed.
                key = std::get<int>(cell.value);
                keyIsBad = !cell.error.empty();
            }
            Assign(_fields[*column.field], cell);
        }

        // A bad id has been logged with its cell, so just this row is dropped. With no key column
        // every row would fail alike, so the next check stops the file. A blank id cell is neither
        // case: it reads as id 0.
        if (keyIsBad) return true;
        if (key == kNoKey) {
            Log::Error("{0} missing id ", _name);
            return false;
        }
        if (!_contents.Add(key, std::move(row))) Log::Error("{0} repeated id {1}", _name, key);
        return true;
    }

    ParseResult ParseCell(const Column& column, size_t rowNumber) const {
        // A short row throws instead of leaving members at their defaults. Cells beyond the
        // columns read are ignored.
        if (column.position >= _cells.size())
            throw std::runtime_error(Format("row {0} ends before its column {1}", rowNumber, column.name));
        ParseResult cell = ConfigLoader::ParseValue(column.type, Trim(_cells[column.position]));
        if (!cell.error.empty()) {
            Log::Error("Parse {0} error in row {1} columns {2}  error info : {3}", _name, rowNumber,
                       column.position + 1, cell.error);
        }
        return cell;
    }

    // The name, row type and contents are borrowed, so the reader must not outlive the table or
    // the contents being filled.
    const std::string_view _name;
    const RowType& _rowType;
    TableStore::Contents& _contents;
    std::vector<Column> _columns;
    std::vector<std::string> _cells;
    std::vector<Field> _fields;
};

}  // namespace

void ConfigLoader::Load(std::string_view content, TableStore& table) {
    const auto lines = CountedLines(content);
    // At least one line must follow the four header lines. Otherwise the table keeps the rows it
    // had.
    if (lines.size() <= kHeaderRows) return Log::Error("{0} 行数不足{1}", table.attribute().name, lines.size());

    TableStore::Contents contents;
    // An upper bound, since skipped and dropped rows use no slot.
    contents._itemDict.reserve(lines.size() - kHeaderRows);
    contents._itemList.reserve(lines.size() - kHeaderRows);
    try {
        TableReader(table, contents).Read(lines);
    } catch (...) {
        // The old rows go even on failure: when the header itself throws, the table ends up empty.
        table.Replace(std::move(contents));
        throw;
    }
    table.Replace(std::move(contents));
}

// The flag may be part of a longer cell, so "client|server" counts as well. Positions start at 0.
std::vector<int> ConfigLoader::ReadFlag(const std::vector<std::string>& flagList) {
    std::vector<int> positions;
    for (int position = 0; position < std::ssize(flagList); ++position)
        if (flagList[position].find(ConfigSetting::READ_FLAG) != std::string::npos) positions.push_back(position);
    return positions;
}

// Cells are not trimmed here, so a single space makes the line count as a row.
bool ConfigLoader::IsEmptyLine(const std::vector<std::string>& list) {
    return std::ranges::all_of(list, &std::string::empty);
}

// Expects a trimmed type name. An unknown one sets the error and leaves the value unset.
ParseResult ConfigLoader::ParseValue(std::string_view type, std::string_view content) {
    ParseResult result;
    if (type == ConfigSetting::INT_FLAG)
        result.value = ParseNumber<int>(content, result.error);
    else if (type == ConfigSetting::FLOAT_FLAG)
        result.value = ParseNumber<float>(content, result.error);
    else if (type == ConfigSetting::STRING_FLAG)
        result.value = WithLineBreaks(content);
    else if (type == ConfigSetting::INT_ARRAY_FLAG)
        result.value = ParseNumbers<int>(content, result.error);
    else if (type == ConfigSetting::FLOAT_ARRAY_FLAG)
        result.value = ParseNumbers<float>(content, result.error);
    else if (type == ConfigSetting::STRING_ARRAY_FLAG)
        result.value = ParseStrings(content);
    else
        result.error = Format("error type {0}", type);
    return result;
}

}  // namespace Framework::Config

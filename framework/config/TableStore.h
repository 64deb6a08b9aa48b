// The rows of one table with their type erased, so that loading and lookup are compiled once for all tables.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/config/ConfigAttribute.h"

namespace Framework::Config {

// One member of one row.
struct Field {
    enum class Type { Int, Float, String, IntArray, FloatArray, StringArray };

    Field(int& member) : type(Type::Int), address(&member) {}
    Field(float& member) : type(Type::Float), address(&member) {}
    Field(std::string& member) : type(Type::String), address(&member) {}
    Field(std::vector<int>& member) : type(Type::IntArray), address(&member) {}
    Field(std::vector<float>& member) : type(Type::FloatArray), address(&member) {}
    Field(std::vector<std::string>& member) : type(Type::StringArray), address(&member) {}

    Type type;
    void* address;
};

using AnyRow = std::shared_ptr<const void>;

// What the loader needs to know of a row struct.
struct RowType {
    std::string_view columns;  // the names, joined by commas
    // Makes an empty row and points `fields` at its members, in the order of `columns`.
    AnyRow (*make)(std::vector<Field>& fields);
};

// For the main thread only.
class TableStore {
public:
    struct Contents {
        std::unordered_map<int, AnyRow> _itemDict;
        std::vector<AnyRow> _itemList;

        // False, and nothing is added, when the id is taken.
        bool Add(int id, AnyRow row);
    };

    TableStore(ConfigAttribute attribute, RowType rowType);
    ~TableStore();

    const ConfigAttribute& attribute() const { return _attribute; }
    const RowType& rowType() const { return _rowType; }

    AnyRow Find(int id) const;
    // As Find, but a miss is logged.
    AnyRow Get(int id) const;
    std::shared_ptr<const Contents> contents() const;
    // Readers keep the rows and lists that they already hold.
    void Replace(Contents contents);

private:
    const ConfigAttribute _attribute;
    const RowType _rowType;
    std::shared_ptr<const Contents> _contents;
};

[[noreturn]] void ThrowEmptyRow();
[[noreturn]] void ThrowBadRowIndex(size_t index, size_t count);

}  // namespace Framework::Config

using Framework::Config::TableStore;

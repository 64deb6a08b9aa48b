// The template behind every data table: lookup by id and the rows in file order.
//
//     struct FruitConfigItem {
//         int id = 0;
//         std::string name;
//         CONFIG_COLUMNS(id, name)
//     };
//     struct FruitConfig : ConfigTable<FruitConfig, FruitConfigItem> {
//         static constexpr ConfigAttribute attribute{"FruitConfig", "Config/FruitConfig.csv"};
//     };
#pragma once

#include <iterator>
#include <optional>
#include <span>

#include "framework/config/TableStore.h"

// Lists the members of a row struct that are filled from the data file's columns of the same names.
#define CONFIG_COLUMNS(...)                                    \
    static constexpr std::string_view kColumns = #__VA_ARGS__; \
    void BindColumns(std::vector<Framework::Config::Field>& fields) { fields = {__VA_ARGS__}; }

namespace Framework::Config {

// A share in one row, which outlives a reload of its table. An empty one reads false, and using it throws.
template <class Item>
class ConfigRow {
public:
    ConfigRow() = default;
    ConfigRow(std::nullptr_t) {}
    explicit ConfigRow(AnyRow row) : _row(std::move(row)) {}

    explicit operator bool() const { return _row != nullptr; }
    const Item* get() const { return static_cast<const Item*>(_row.get()); }
    const Item* operator->() const {
        if (!_row) ThrowEmptyRow();
        return get();
    }
    const Item& operator*() const { return *operator->(); }
    bool operator==(const ConfigRow& other) const { return _row == other._row; }

private:
    AnyRow _row;
};

// A share in a table's rows as they were when it was asked for, in file order.
template <class Item>
class ConfigList {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = ConfigRow<Item>;
        using reference = value_type;
        using pointer = void;

        Iterator() = default;
        explicit Iterator(const AnyRow* at) : _at(at) {}
        value_type operator*() const { return value_type(*_at); }
        Iterator& operator++() { return ++_at, *this; }
        Iterator operator++(int) { return Iterator(_at++); }
        bool operator==(const Iterator&) const = default;

    private:
        const AnyRow* _at = nullptr;
    };

    explicit ConfigList(std::shared_ptr<const TableStore::Contents> contents) : _contents(std::move(contents)) {}

    size_t size() const { return _contents->_itemList.size(); }
    bool empty() const { return size() == 0; }
    Iterator begin() const { return Iterator(_contents->_itemList.data()); }
    Iterator end() const { return Iterator(_contents->_itemList.data() + size()); }
    ConfigRow<Item> operator[](size_t index) const {
        if (index >= size()) ThrowBadRowIndex(index, size());
        return ConfigRow<Item>(_contents->_itemList[index]);
    }

private:
    std::shared_ptr<const TableStore::Contents> _contents;
};

template <class Table, class RowStruct>
class ConfigTable {
public:
    using Item = RowStruct;
    using Row = ConfigRow<Item>;

    ConfigTable() = delete;

    // A miss is logged as an error and gives an empty row.
    static Row GetItem(int id) { return Row(store().Get(id)); }
    // For lookups that may rightly miss: nothing is logged.
    static Row Find(int id) { return Row(store().Find(id)); }
    static ConfigList<Item> list() { return ConfigList<Item>(store().contents()); }
    static int Count() { return static_cast<int>(list().size()); }

    // The first row in file order whose struct passes the test; empty when there is none.
    template <class Test>
    static Row First(Test test) {
        for (Row row : list())
            if (test(*row)) return row;
        return {};
    }
    template <class Test>
    static std::vector<Row> Where(Test test) {
        std::vector<Row> rows;
        for (Row row : list())
            if (test(*row)) rows.push_back(std::move(row));
        return rows;
    }

    static TableStore& store() {
        static TableStore store(Table::attribute, {Item::kColumns, &MakeRow});
        return store;
    }

protected:
    // Reads one of a run of columns that are numbered from `first`; empty for a number outside the run.
    static std::optional<int> NumberedColumn(const Item& row, std::span<int Item::*const> columns, int first,
                                             int number) {
        if (number < first || number - first >= std::ssize(columns)) return std::nullopt;
        return row.*columns[number - first];
    }

private:
    static AnyRow MakeRow(std::vector<Field>& fields) {
        auto row = std::make_shared<Item>();
        row->BindColumns(fields);
        return row;
    }
};

}  // namespace Framework::Config

using Framework::Config::ConfigList;
using Framework::Config::ConfigRow;
using Framework::Config::ConfigTable;

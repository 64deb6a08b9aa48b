/*
 * Holds the rows in a shared snapshot, indexed by id and also listed in the order added, which
 * lookups read and Replace swaps as a whole.
 */
#include "framework/config/TableStore.h"

#include <stdexcept>

#include "platform/base/Log.h"

namespace Framework::Config {

bool TableStore::Contents::Add(int id, AnyRow row) {
    // The map goes first because it detects a taken id: a second row 7 returns here before the
    // list is touched, so map and list stay in step.
    if (!_itemDict.try_emplace(id, row).second) return false;
    _itemList.push_back(std::move(row));
    return true;
}

TableStore::TableStore(ConfigAttribute attribute, RowType rowType)
    : _attribute(attribute), _rowType(rowType), _contents(std::make_shared<Contents>()) {}

TableStore::~TableStore() = default;

AnyRow TableStore::Find(int id) const {
    const auto found = _contents->_itemDict.find(id);
    return found == _contents->_itemDict.end() ? nullptr : found->second;
}

AnyRow TableStore::Get(int id) const {
    AnyRow row = Find(id);
    if (!row) Log::Error("find error {0}{1}", _attribute.name, id);
    return row;
}

std::shared_ptr<const TableStore::Contents> TableStore::contents() const { return _contents; }

// Nothing is merged: an id that the new contents lack is a miss from now on.
void TableStore::Replace(Contents contents) { _contents = std::make_shared<Contents>(std::move(contents)); }

void ThrowEmptyRow() { throw std::logic_error("use of an empty table row"); }

void ThrowBadRowIndex(size_t index, size_t count) {
    throw std::out_of_range(Format("row {0} of a table of {1}", index, count));
}

}  // namespace Framework::Config

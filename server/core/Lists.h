// Searching the lists inside sections and table rows.
#pragma once

#include <google/protobuf/repeated_field.h>

#include <algorithm>

namespace Server {

bool Contains(const auto& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// The first entry of a repeated field with that id, or null. The pointer is good until the list changes.
template <class Record>
const Record* FindById(const google::protobuf::RepeatedPtrField<Record>& records, int id) {
    for (const Record& record : records)
        if (record.id() == id) return &record;
    return nullptr;
}
template <class Record>
Record* FindById(google::protobuf::RepeatedPtrField<Record>* records, int id) {
    return const_cast<Record*>(FindById(*records, id));
}
template <class Record>
Record& FindOrAddById(google::protobuf::RepeatedPtrField<Record>* records, int id) {
    if (Record* record = FindById(records, id)) return *record;
    Record& added = *records->Add();
    added.set_id(id);
    return added;
}

}  // namespace Server

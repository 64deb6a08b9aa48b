// A debug rendering of an object's members.
#pragma once

#include <string>

#include "platform/base/Format.h"

namespace Framework::Util {

enum MemberFlags { kPublic = 1, kNonPublic = 2 };

// What an object lists its members to, in a method `void ListMembers(MemberList&) const`.
class MemberList {
public:
    explicit MemberList(int flags) : _flags(flags) {}

    template <class T>
    void Field(std::string_view name, const T& value, MemberFlags access = kPublic) {
        Add(_fields, name, ToText(value), access);
    }
    template <class T>
    void Property(std::string_view name, const T& value, MemberFlags access = kPublic) {
        Add(_properties, name, ToText(value), access);
    }

    std::string text() const { return "{" + _fields + _properties + "}"; }

private:
    void Add(std::string& group, std::string_view name, const std::string& value, MemberFlags access) const {
        if (_flags & access) group += Format("{0}:{1} ", name, value);
    }

    int _flags;
    std::string _fields, _properties;
};

// "{name:value name:value }": the fields that `flags` selects, then the properties.
template <class T>
std::string ClassToString(const T& obj, int flags = kPublic) {
    MemberList members(flags);
    obj.ListMembers(members);
    return members.text();
}

}  // namespace Framework::Util

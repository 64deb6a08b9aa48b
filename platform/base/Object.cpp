/*
 * Gives an Object a shared alive flag that handles can read after its memory is gone, holds
 * retired objects until FreeRetired, and makes readable class names. EndLife changes only the flag
 * and Retire does not call it, so ending and freeing are separate steps.
 */
#include "platform/base/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace {

// Never destroyed, so that nothing retired outlives the statics it refers to.
std::vector<std::unique_ptr<Object>>& Retired() {
    static auto* retired = new std::vector<std::unique_ptr<Object>>;
    return *retired;
}

}  // namespace

const Lifetime& Object::lifetime() const {
    // Starts from the current state, so a lifetime first asked for after the end reads dead at
    // once.
    if (!_lifetime._alive) _lifetime._alive = std::make_shared<bool>(_alive);
    return _lifetime;
}

void Object::EndLife() {
    _alive = false;
    if (_lifetime._alive) *_lifetime._alive = false;
}

void Retire(std::unique_ptr<Object> object) { Retired().push_back(std::move(object)); }

void FreeRetired() {
    // A destructor may retire more.
    while (!Retired().empty()) {
        // Taken out of the list before it is destroyed, as its destructor may add to the list.
        const auto object = std::move(Retired().back());
        Retired().pop_back();
    }
}

const std::string& ClassName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[type];
    if (name.empty()) {
        const std::unique_ptr<char, decltype(&std::free)> readable(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
        name = readable ? readable.get() : type.name();
        // Searches backwards from the first "<", so template arguments keep their namespaces:
        // game::Pool<ui::Icon> becomes Pool<ui::Icon>.
        if (const size_t colon = name.rfind("::", name.find('<')); colon != std::string::npos) name.erase(0, colon + 2);
    }
    return name;
}

void ThrowEmptyHandle() { throw std::logic_error("use of an empty handle"); }

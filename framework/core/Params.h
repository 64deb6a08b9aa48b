// The positional parameter list with which states are entered and screens are opened.
#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/base/Object.h"

namespace Framework {

// Values keep their exact type, except that a string literal is kept as a std::string and an object (or a pointer to
// one) as a Handle. Pass a callback as a std::function of the type that the reader asks for.
class Params {
public:
    struct Value {
        Value() = default;  // a position left empty
        Value(const char* text) : any(std::string(text)) {}
        template <class T>
        requires(!std::same_as<std::remove_cvref_t<T>, Value> && !std::same_as<std::remove_cvref_t<T>, Params> &&
                 !std::convertible_to<T, const char*>) Value(T&& value) {
            using Target = std::remove_pointer_t<std::remove_cvref_t<T>>;
            if constexpr (std::derived_from<Target, Object>)
                any = Handle<Target>(value);
            else
                any = std::forward<T>(value);
        }
        std::any any;
    };

    Params() = default;
    Params(std::initializer_list<Value> values) : _values(values) {}

    size_t size() const { return _values.size(); }
    bool empty() const { return _values.empty(); }

    // Null when there is no value of that type at the position.
    template <class T>
    const T* Find(size_t index) const {
        return index < _values.size() ? std::any_cast<T>(&_values[index].any) : nullptr;
    }
    template <class T>
    const T& Get(size_t index) const {
        if (const T* value = Find<T>(index)) return *value;
        ThrowWrongParameter(index, typeid(T));
    }
    template <class T>
    T GetOr(size_t index, T fallback = {}) const {
        const T* value = Find<T>(index);
        return value ? *value : std::move(fallback);
    }

private:
    [[noreturn]] static void ThrowWrongParameter(size_t index, const std::type_info& wanted);

    std::vector<Value> _values;
};

}  // namespace Framework

using Framework::Params;

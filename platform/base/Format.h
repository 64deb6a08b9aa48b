// The one formatter that fills "{0}" texts, whether they come from code, a data file or a server.
#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Seven significant digits and a full stop, whatever the locale: 0.25, 3, 1234.568.
std::string ToText(double value);
inline std::string ToText(std::string_view value) { return std::string(value); }
template <std::integral T>
std::string ToText(T value) {
    if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else
        return std::to_string(value);
}
template <class T>
requires std::is_enum_v<T> std::string ToText(T value) { return std::to_string(static_cast<long long>(value)); }

// Empty when the pattern is malformed or asks for a value that is not there. "{{" and "}}" stand for braces.
std::optional<std::string> TryFormat(std::string_view pattern, std::span<const std::string> values);

// As TryFormat, but a pattern that cannot be filled is logged and gives the empty text.
std::string FormatList(std::string_view pattern, std::span<const std::string> values);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    const std::string texts[] = {ToText(values)..., {}};
    return FormatList(pattern, std::span(texts, sizeof...(values)));
}

// The texts of a row's array of values, for FormatList.
template <class Range>
std::vector<std::string> ToTexts(const Range& values) {
    std::vector<std::string> texts;
    for (const auto& value : values) texts.push_back(ToText(value));
    return texts;
}

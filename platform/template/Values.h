// How the text of a template's attribute becomes a value.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

class Material;
class Theme;
struct Sprite;

// The pieces of `text` between separators, without the empty ones.
std::vector<std::string_view> SplitWords(std::string_view text, char separator = ' ');

// A point of a rectangle, in shares of its size, written as "top-left", "center" and so on.
struct Alignment {
    Vec2 point{0.5f};
};

// Each throws on a text that is not such a value.
void ParseInto(int& value, std::string_view text, const Theme&);
void ParseInto(float& value, std::string_view text, const Theme&);
void ParseInto(bool& value, std::string_view text, const Theme&);
void ParseInto(std::string& value, std::string_view text, const Theme&);
void ParseInto(Vec2& value, std::string_view text, const Theme&);    // "x y", or one number for both
void ParseInto(Insets& value, std::string_view text, const Theme&);  // "all", "x y" or "left top right bottom"
void ParseInto(Alignment& value, std::string_view text, const Theme&);
void ParseInto(Color& value, std::string_view text, const Theme& theme);
void ParseInto(std::shared_ptr<const Sprite>& value, std::string_view text, const Theme& theme);
void ParseInto(std::shared_ptr<Material>& value, std::string_view shaderPath, const Theme&);
// Lists are separated by spaces; lists of texts by "|".
template <class T>
void ParseInto(std::vector<T>& values, std::string_view text, const Theme& theme) {
    for (const auto word : SplitWords(text, std::is_same_v<T, std::string> ? '|' : ' '))
        ParseInto(values.emplace_back(), word, theme);
}

template <class T>
T ParseValue(std::string_view text, const Theme& theme) {
    T value{};
    ParseInto(value, text, theme);
    return value;
}

// The position of `text` among `names`.
int ParseChoice(std::string_view text, const std::vector<std::string_view>& names);

// Tells templates where texts written as "#612" come from.
void SetTextSource(std::function<std::string(int id)> source);

// What a parsed value becomes in each instance: a text in the language of the moment, a material of its own.
template <class T>
const T& InstanceValue(const T& value) {
    return value;
}
std::string InstanceValue(const std::string& text);
std::vector<std::string> InstanceValue(const std::vector<std::string>& texts);
std::shared_ptr<Material> InstanceValue(const std::shared_ptr<Material>& material);

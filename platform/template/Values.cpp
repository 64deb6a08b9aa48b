/*
 * Converts attribute text in two stages. The ParseInto overloads read a text into a typed value,
 * and those that reject it throw std::invalid_argument. InstanceValue runs later, each time a
 * Schema setter is applied, for what must differ between instances or moments: numbered texts and
 * materials.
 */
#include "platform/template/Values.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/assets/Assets.h"
#include "platform/base/Format.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Sprite.h"
#include "platform/template/Placement.h"
#include "platform/template/Theme.h"

namespace {

constexpr float kLargestNumber = 1e6f;

// Empty until SetTextSource is called; until then InstanceValue returns texts unchanged.
std::function<std::string(int)> textSource;

[[noreturn]] void ThrowNot(std::string_view text, std::string_view what) {
    throw std::invalid_argument(Format("\"{0}\" is not {1}", text, what));
}

template <class Number>
bool ReadNumber(std::string_view text, Number& value) {
    // The whole text must be used up: "12px" stops at the p and is refused, as are an empty text
    // and a number out of range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

template <class Asset>
std::shared_ptr<const Asset> Require(const std::string& path) {
    if (auto asset = Assets::Load<Asset>(path)) return asset;
    throw std::invalid_argument("missing asset " + path);
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    for (size_t start = 0; start < text.size();) {
        // The last word has no separator after it, so the end is clamped to the size. In "a||b"
        // the second piece starts and ends at 2 and is skipped. The words are views into `text`
        // and must not outlive it.
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

void ParseInto(int& value, std::string_view text, const Theme&) {
    if (!ReadNumber(text, value)) ThrowNot(text, "a whole number");
}

void ParseInto(float& value, std::string_view text, const Theme&) {
    // from_chars also accepts "nan", which fails every comparison. The negated <= catches it,
    // where a plain > would let it through.
    if (!ReadNumber(text, value) || !(std::abs(value) <= kLargestNumber)) ThrowNot(text, "a number");
}

void ParseInto(bool& value, std::string_view text, const Theme&) { value = ParseChoice(text, {"false", "true"}) == 1; }

void ParseInto(std::string& value, std::string_view text, const Theme&) { value = text; }

void ParseInto(Vec2& value, std::string_view text, const Theme& theme) {
    const auto numbers = ParseValue<std::vector<float>>(text, theme);
    if (numbers.empty() || numbers.size() > 2) ThrowNot(text, "one or two numbers");
    // With a single number front and back are the same element, so "5" becomes (5, 5).
    value = {numbers.front(), numbers.back()};
}

void ParseInto(Insets& value, std::string_view text, const Theme& theme) {
    const auto numbers = ParseValue<std::vector<float>>(text, theme);
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) ThrowNot(text, "one, two or four numbers");
    // The remainder repeats short lists. For "10 20" the indices are 0, 1, 0, 1, which gives left
    // 10, top 20, right 10 and bottom 20.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ParseInto(Alignment& value, std::string_view text, const Theme&) { value.point = ParseAlignment(text); }

void ParseInto(Color& value, std::string_view text, const Theme& theme) { value = theme.ColorOf(text); }

void ParseInto(SpritePtr& value, std::string_view text, const Theme& theme) {
    // "none" yields a null sprite on purpose, whereas a picture that cannot be loaded throws.
    value = text == "none" ? nullptr : text == "white" ? Sprite::White() : Require<Sprite>(theme.SpritePath(text));
}

void ParseInto(MaterialPtr& value, std::string_view shaderPath, const Theme&) {
    value = std::make_shared<Material>(Require<Shader>(std::string(shaderPath)));
}

int ParseChoice(std::string_view text, const std::vector<std::string_view>& names) {
    const auto found = std::find(names.begin(), names.end(), text);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    std::string choices = "one of";
    for (const auto name : names) choices += " " + std::string(name);
    ThrowNot(text, choices);
}

void SetTextSource(std::function<std::string(int)> source) { textSource = std::move(source); }

std::string InstanceValue(const std::string& text) {
    int id = 0;
    // "#612" is looked up by its number. A text such as "#a" is no number and stays as it stands.
    return textSource && text.starts_with('#') && ReadNumber(std::string_view(text).substr(1), id) ? textSource(id)
                                                                                                   : text;
}

std::vector<std::string> InstanceValue(const std::vector<std::string>& texts) {
    std::vector<std::string> resolved;
    for (const std::string& text : texts) resolved.push_back(InstanceValue(text));
    return resolved;
}

// Copies the parsed material, so that a change to one instance's material does not reach the
// others. The pointer must not be null.
MaterialPtr InstanceValue(const MaterialPtr& material) { return std::make_shared<Material>(*material); }

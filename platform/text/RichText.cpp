/*
 * Turns source bytes into characters, each paired with the look in force where it stands. One loop
 * moves a byte offset forward: it skips an escape, lets OpenTags consume a tag, or decodes one
 * character. Bold and colour are tracked apart, so their tags may overlap without nesting.
 */
#include "platform/text/RichText.h"

#include <utf8cpp/utf8.h>

namespace {

constexpr char32_t kReplacement = 0xfffd;
// Counts both brackets; a "<" whose ">" lies further off is plain text.
constexpr size_t kLongestTag = 32;
constexpr size_t kLongestCharacter = 4;

// Lighter than the pure colours, which read badly on a dark ground.
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#ffffff"},  {"black", "#000000"},  {"red", "#ff5a4d"},     {"green", "#6fdc5c"}, {"blue", "#62a8ff"},
    {"yellow", "#ffe14d"}, {"orange", "#ffa53d"}, {"purple", "#c58aff"},  {"cyan", "#5ce6e6"},  {"lime", "#a6f23d"},
    {"grey", "#a0a0a0"},   {"gray", "#a0a0a0"},   {"magenta", "#ff6ee6"}, {"brown", "#b9814f"}, {"silver", "#c8c8c8"}};

std::optional<Color> ColorOf(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    for (const auto& [name, code] : kNamedColors)
        if (name == value) return Color::Parse(code);
    return Color::Parse(value);
}

class OpenTags {
public:
    // The length of the tag at the start of `text`, or 0 when there is none.
    size_t Read(std::string_view text) {
        if (!text.starts_with('<')) return 0;
        const size_t close = text.substr(0, kLongestTag).find('>');
        // For "<b>x" the bracket is found at 2, "b" is applied and 3 is returned. An unknown tag
        // changes nothing and gives 0, so it is shown.
        return close != text.npos && Apply(text.substr(1, close - 1)) ? close + 1 : 0;
    }

    bool bold() const { return _boldDepth > 0; }
    std::optional<Color> color() const { return _colors.empty() ? std::nullopt : std::optional(_colors.back()); }

private:
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        if (tag == "b") {
            ++_boldDepth;
        } else if (tag == "/b") {
            // A closing tag with nothing to close is still consumed, and the depth must not go
            // below 0 or the next "<b>" would have no effect.
            _boldDepth = std::max(0, _boldDepth - 1);
        } else if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (const auto color = tag.starts_with(kColor) ? ColorOf(tag.substr(kColor.size())) : std::nullopt) {
            _colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }

    int _boldDepth = 0;
    std::vector<Color> _colors;
};

char32_t NextCharacter(std::string_view text, size_t& offset) {
    const char* start = text.data() + offset;
    const char* end = start + std::min(kLongestCharacter, text.size() - offset);
    // Only a fault in the very first character counts, not one later in the window. Skipping a
    // single byte lets decoding resume at the next: a lone 0xC3 before "(" gives U+FFFD, then "(".
    if (utf8::find_invalid(start, end) == start) {
        ++offset;
        return kReplacement;
    }
    const char32_t character = utf8::unchecked::next(start);
    offset = start - text.data();
    return character;
}

}  // namespace

RichText RichText::Parse(std::string_view source, bool bold, bool readTags) {
    RichText text;
    OpenTags tags;
    for (size_t offset = 0; offset < source.size();) {
        const std::string_view rest = source.substr(offset);
        // The escape is tested first and is dropped even when tags are not read. After a "<" it
        // has already done its work, since the tag's name then starts with it and matches nothing.
        if (const size_t unseen = rest.starts_with(kEscape) ? kEscape.size() : readTags ? tags.Read(rest) : 0) {
            offset += unseen;
            continue;
        }
        // Taken before NextCharacter moves the offset on.
        const Look look{static_cast<uint32_t>(offset), bold || tags.bold(), tags.color()};
        char32_t character = NextCharacter(source, offset);
        if (character == '\t') character = ' ';
        // Drops other control characters, so "\r\n" leaves one line break; tabs have become spaces
        // by now.
        if (character < ' ' && character != '\n') continue;
        text.characters.push_back(character);
        text.looks.push_back(look);
    }
    return text;
}

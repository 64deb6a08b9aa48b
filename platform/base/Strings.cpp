/*
 * Works by searching for positions and taking substrings, so the caller's text must outlive the
 * views.
 */
#include "platform/base/Strings.h"

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kSpaces);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Reaching the size itself still gives a piece: "a," splits into "a" and "".
    for (size_t at = 0; !text.empty() && at <= text.size();) {
        pieces.push_back(text.substr(at, text.find(separator, at) - at));
        at += pieces.back().size() + 1;
    }
    return pieces;
}

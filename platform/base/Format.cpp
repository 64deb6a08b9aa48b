/*
 * Turns numbers into text and fills "{0}" patterns in one pass from left to right. Inserted values
 * are not scanned again, so braces in them stay as they are.
 */
#include "platform/base/Format.h"

#include <charconv>

#include "platform/base/Log.h"

std::string ToText(double value) {
    constexpr int kSignificantDigits = 7;
    char buffer[32];
    // Even a long result such as -1.234567e-308 fits the buffer; 12345678 gives 1.234568e+07.
    const auto result = std::to_chars(buffer, std::end(buffer), value, std::chars_format::general, kSignificantDigits);
    return {buffer, result.ptr};
}

std::optional<std::string> TryFormat(std::string_view pattern, std::span<const std::string> values) {
    std::string text;
    const char* const end = pattern.data() + pattern.size();
    for (const char* at = pattern.data(); at != end; ++at) {
        if (*at != '{' && *at != '}') {
            text += *at;
        } else if (at + 1 != end && at[1] == *at) {
            // Adds one brace and steps to its twin, which the loop then passes.
            text += *at++;
        } else {
            size_t index = 0;
            const auto [close, error] = std::from_chars(at + 1, end, index);
            // In "{0}" `close` is the final brace; "{0:x}" stops at the colon and fails, as does a
            // lone "}".
            if (*at == '}' || error != std::errc() || close == end || *close != '}' || index >= values.size())
                return std::nullopt;
            text += values[index];
            at = close;
        }
    }
    return text;
}

std::string FormatList(std::string_view pattern, std::span<const std::string> values) {
    if (auto text = TryFormat(pattern, values)) return *std::move(text);
    Log::Error("cannot fill \"{0}\" with {1} values", pattern, values.size());
    return {};
}

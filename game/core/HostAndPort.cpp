/*
 * Splits at the first colon and reads everything after it as a decimal port.
 */
#include "game/core/HostAndPort.h"

#include <charconv>

std::optional<HostAndPort> HostAndPort::Parse(std::string_view address) {
    const size_t colon = address.find(':');
    if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
    HostAndPort parsed{std::string(address.substr(0, colon))};
    const char* const end = address.data() + address.size();
    const auto [stop, error] = std::from_chars(address.data() + colon + 1, end, parsed.port);
    // With "host:80:5" parsing stops at the second colon, short of the end; 70000 does not fit
    // uint16_t and sets the error.
    if (error != std::errc() || stop != end || parsed.port == 0) return std::nullopt;
    return parsed;
}

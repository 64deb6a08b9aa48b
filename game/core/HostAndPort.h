// An address written as "host:port".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct HostAndPort {
    // Empty unless there is a host, exactly one colon and a port from 1 to 65535.
    static std::optional<HostAndPort> Parse(std::string_view address);

    std::string host;
    uint16_t port = 0;
};

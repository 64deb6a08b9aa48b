// The login servers that the client knows.
#pragma once

#include <array>
#include <string>

namespace GameConst {

// The launch puts the server that it was given, or the local one, in place of the entry in use.
inline std::array<std::string, 5> ServerList = {"127.0.0.1:20086", "127.0.0.1:20086", "127.0.0.1:10085",
                                                "127.0.0.1:20096", "127.0.0.1:20086"};
inline constexpr int kServerInUse = 4;

}  // namespace GameConst

// How a local server is set up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace Server {

struct Options {
    std::filesystem::path dataDir;   // holds server.db; empty keeps the accounts in memory
    int loginPort = 0;               // 0 takes a free one
    int gamePort = 0;                // 0 takes a free one
    std::optional<uint64_t> seed;    // of the game's chances; none takes a fresh one
    std::function<int64_t()> clock;  // seconds since 1970; empty is the system's
    bool tutorial = true;            // whether a new account begins with the tutorial
    bool mobile = false;             // whether the players are on phones, whose shop asks diamonds for gold
};

}  // namespace Server

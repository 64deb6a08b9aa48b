// The SQLite database: one row for each section of each account.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/core/Account.h"

struct sqlite3;

namespace Server {

// Every failure is thrown.
class Store {
public:
    // An empty folder gives a database in memory.
    explicit Store(const std::filesystem::path& folder);

    SectionBytes Load(const std::string& account);
    std::vector<std::string> AccountNames();
    // The changed sections by account: all of them are written, or none.
    void Save(const std::map<std::string, SectionBytes>& changes);

private:
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace Server

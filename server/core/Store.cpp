/*
 * Keeps the sections of all accounts in one SQLite table, keyed by account and type, and reports
 * SQLite's errors as exceptions. Load, AccountNames and Save go through Statement, which binds and
 * reads raw bytes, while Execute runs fixed SQL without parameters. Save wraps its whole batch in
 * one database transaction, so a failure halfway leaves the table as it was.
 */
#include "server/core/Store.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Server {
namespace {

// The error code and text are read from the connection, so call this directly after the failing
// call, before another call on the same connection replaces them.
[[noreturn]] void Fail(sqlite3* database) {
    const int reason = sqlite3_errcode(database);
    throw std::runtime_error(
        std::string("the local server's database ") +
        (reason == SQLITE_BUSY ? "is in use by another program" : "failed: " + std::string(sqlite3_errmsg(database))));
}

// A statement whose parameters and columns are all blobs, so that no account text means anything to SQL.
class Statement {
public:
    Statement(sqlite3* database, const char* sql, std::initializer_list<std::string_view> parameters = {})
        : _database(database), _statement(nullptr, sqlite3_finalize) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(database);
        // Owned before the binding starts, so that a failed bind still finalizes the statement
        // when Fail throws.
        _statement.reset(statement);
        // SQLite numbers parameters from 1, hence the increment before use, but columns from 0.
        // SQLITE_TRANSIENT makes it copy the bytes, so the views need to live only as long as this
        // constructor.
        int position = 0;
        for (const std::string_view bytes : parameters)
            if (sqlite3_bind_blob64(statement, ++position, bytes.data(), bytes.size(), SQLITE_TRANSIENT) != SQLITE_OK)
                Fail(database);
    }

    // False when there is no further row.
    bool Step() {
        const int result = sqlite3_step(_statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(_database);
        return result == SQLITE_ROW;
    }

    std::string Column(int index) const {
        // SQLite gives a null pointer for a blob of length zero, which becomes an empty string
        // here.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), index));
        return bytes ? std::string(bytes, sqlite3_column_bytes(_statement.get(), index)) : std::string();
    }

private:
    sqlite3* _database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
};

}  // namespace

Store::Store(const std::filesystem::path& folder) : _database(nullptr, sqlite3_close) {
    if (!folder.empty()) std::filesystem::create_directories(folder);
    const std::string file = folder.empty() ? ":memory:" : std::filesystem::absolute(folder / "server.db").string();
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    // sqlite3_open can hand back a connection even when it fails. It is owned before the result is
    // checked, so that it gets closed after Fail has read its message.
    _database.reset(database);
    if (result != SQLITE_OK) Fail(database);

    // Accounts are cached, so a second server on the same file would undo this one's work: the lock keeps it out.
    // With the write-ahead log a commit survives a crash of the game without waiting for the disk in mid-frame.
    Execute(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS sections (account BLOB NOT NULL, type BLOB NOT NULL, bytes BLOB NOT NULL,"
        " PRIMARY KEY (account, type))");
}

void Store::Execute(const char* sql) {
    if (sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(_database.get());
}

SectionBytes Store::Load(const std::string& account) {
    SectionBytes sections;
    Statement query(_database.get(), "SELECT type, bytes FROM sections WHERE account = ?", {account});
    while (query.Step()) sections[query.Column(0)] = query.Column(1);
    return sections;
}

std::vector<std::string> Store::AccountNames() {
    std::vector<std::string> names;
    Statement query(_database.get(), "SELECT DISTINCT account FROM sections");
    while (query.Step()) names.push_back(query.Column(0));
    return names;
}

void Store::Save(const std::map<std::string, SectionBytes>& changes) {
    sqlite3* database = _database.get();
    // Outside the try block, because a BEGIN that fails leaves nothing to roll back.
    Execute("BEGIN");
    try {
        for (const auto& [account, sections] : changes) {
            for (const auto& [type, bytes] : sections) {
                // A section without bytes has been erased and loses its row. One with bytes
                // replaces the row of the same account and type, or adds it.
                if (bytes)
                    Statement(database, "REPLACE INTO sections VALUES (?, ?, ?)", {account, type, *bytes}).Step();
                else
                    Statement(database, "DELETE FROM sections WHERE account = ? AND type = ?", {account, type}).Step();
            }
        }
        Execute("COMMIT");
    } catch (...) {
        // The result is ignored so that the first error is the one rethrown. After some errors
        // SQLite has already rolled back by itself, and this statement then merely fails.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace Server

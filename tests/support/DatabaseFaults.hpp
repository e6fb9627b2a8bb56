#pragma once
// Failures injected into a database file from outside, as a full disk or a
// broken file would make them: a trigger refuses the statements chosen, and
// the engine's own statements meet the error exactly where they would.
// Test programs that include this link SQLite.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace drovo::test {

// The text the refusing triggers raise.
inline constexpr const char* refusedWriteMessage = "database or disk is full";

// Runs SQL on the file through a connection of its own.
inline void execOnDatabaseFile(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text << " (" << sql << ")";
}

// A trigger named `name` that refuses every `event` (INSERT, UPDATE, DELETE)
// on the table whose row matches `when` (an SQL condition on NEW or OLD; empty: every row).
inline void refuseOnDatabaseFile(const std::filesystem::path& file, const std::string& name, const std::string& event,
                                 const std::string& table, const std::string& when = "") {
    execOnDatabaseFile(file, "CREATE TRIGGER \"" + name + "\" BEFORE " + event + " ON \"" + table + "\"" +
                                 (when.empty() ? "" : " WHEN " + when) + " BEGIN SELECT RAISE(ABORT, '" + refusedWriteMessage +
                                 "'); END;");
}

inline void allowOnDatabaseFile(const std::filesystem::path& file, const std::string& name) {
    execOnDatabaseFile(file, "DROP TRIGGER IF EXISTS \"" + name + "\"");
}

} // namespace drovo::test

/*
 * Opens a database file on a connection of its own and runs SQL given as text. Queries come back
 * as plain strings, with errors among them, so a test can compare the answer directly and see what
 * went wrong.
 */
#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

// Looks into an SQLite file from the outside, the way another process would.
class SqliteProbe {
public:
    explicit SqliteProbe(const std::filesystem::path& file) {
        // Without the create flag a missing file is not made, so probing cannot bring a database
        // into being.
        sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~SqliteProbe() { sqlite3_close_v2(database_); }
    SqliteProbe(const SqliteProbe&) = delete;
    SqliteProbe& operator=(const SqliteProbe&) = delete;

    // Every row of the query's answer, its columns as text joined by '|'; an error as "error: ...".
    std::vector<std::string> rows(const std::string& sql) const {
        std::vector<std::string> result;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            return {"error: " + std::string(sqlite3_errmsg(database_))};
        int code = SQLITE_OK;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            std::string row;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                if (column > 0) row += '|';
                // A null pointer here stands for SQL NULL, which is written as "NULL" and so looks
                // the same as that text.
                const auto* text = sqlite3_column_text(statement, column);
                row += text ? reinterpret_cast<const char*>(text) : "NULL";
            }
            result.push_back(row);
        }
        // Rows read before a failure are kept, and the error follows them as the last entry.
        if (code != SQLITE_DONE) result.push_back("error: " + std::string(sqlite3_errmsg(database_)));
        // The statement is released after errors too, since the loop only ends and does not
        // return.
        sqlite3_finalize(statement);
        return result;
    }
    // The first row with all its columns joined; an empty text when there are no rows.
    std::string value(const std::string& sql) const {
        const auto answer = rows(sql);
        return answer.empty() ? std::string() : answer.front();
    }
    bool execute(const std::string& sql) const {
        return sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* database_ = nullptr;
};

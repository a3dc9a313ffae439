#include "platform/save/SaveDatabase.h"

#include <sqlite3.h>

namespace {

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

void CheckpointOnClose(sqlite3* connection, bool isOn) {
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, isOn ? 0 : 1, nullptr);
}

}  // namespace

SaveDatabase::SaveDatabase(const std::string& path) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    connection.reset(opened);
    Check(result);
    CheckpointOnClose(opened, false);  // Closing must not write to a file that turns out to be damaged.
    Execute(
        "PRAGMA journal_mode = WAL;"
        "PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS save (tag TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID;");
    write = Prepare("INSERT OR REPLACE INTO save (tag, value) VALUES (?, ?)");
}

std::map<std::string, std::string, std::less<>> SaveDatabase::ReadAll() {
    const Statement verdict = Prepare("PRAGMA quick_check(1)");
    Check(sqlite3_step(verdict.get()));
    if (const std::string text = ColumnText(verdict.get(), 0); text != "ok") throw Error(text.c_str(), true);

    std::map<std::string, std::string, std::less<>> values;
    const Statement rows = Prepare("SELECT tag, value FROM save");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) values[ColumnText(rows.get(), 0)] = ColumnText(rows.get(), 1);
    CheckpointOnClose(connection.get(), true);
    return values;
}

void SaveDatabase::Atomically(const std::function<void()>& changes) {
    try {
        Execute("BEGIN IMMEDIATE");
        changes();
        Execute("COMMIT");
    } catch (const Error&) {
        sqlite3_reset(write.get());
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveDatabase::Write(const std::string& tag, const std::string& text) {
    Check(sqlite3_bind_text(write.get(), 1, tag.data(), static_cast<int>(tag.size()), SQLITE_STATIC));
    Check(sqlite3_bind_text(write.get(), 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    Check(sqlite3_step(write.get()));
    sqlite3_reset(write.get());
}

void SaveDatabase::DeleteAll() {
    Execute("DELETE FROM save");
}

void SaveDatabase::Checkpoint() {
    sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

SaveDatabase::Statement SaveDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void SaveDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

int SaveDatabase::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our statements are fixed, so a plain SQL error means that the file holds some other table.
    const bool isUnreadable =
        result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_CANTOPEN || result == SQLITE_ERROR;
    throw Error(sqlite3_errmsg(connection.get()), isUnreadable);
}

void SaveDatabase::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void SaveDatabase::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

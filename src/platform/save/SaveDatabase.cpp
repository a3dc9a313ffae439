#include "platform/save/SaveDatabase.h"

#include <sqlite3.h>

namespace {

constexpr int busyPatience = 2000;  // Milliseconds.

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

void CheckpointOnClose(sqlite3* connection, bool isOn) {
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, isOn ? 0 : 1, nullptr);
}

/// Only a file whose content is wrong counts as damaged: a save that merely cannot be reached now must stay where it
/// is.
SaveFault FaultOf(int result) {
    switch (result & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR:  // Our statements are fixed, so a plain SQL error means that the file holds some other table.
        return SaveFault::Damaged;
    case SQLITE_FULL: return SaveFault::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return SaveFault::Denied;
    default: return SaveFault::Disk;
    }
}

/// A result that SQLite gives for such a fault.
int ResultOf(SaveFault fault) {
    switch (fault) {
    case SaveFault::Damaged: return SQLITE_NOTADB;
    case SaveFault::Full: return SQLITE_FULL;
    case SaveFault::Denied: return SQLITE_CANTOPEN;
    case SaveFault::Disk: break;
    }
    return SQLITE_IOERR;
}

}  // namespace

SaveDatabase::SaveDatabase(const std::string& path) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    connection.reset(opened);
    if (Faults::onOpen) Fail(ResultOf(*Faults::onOpen));
    Check(result);
    CheckpointOnClose(opened, false);  // Closing must not write to a file that turns out to be damaged.
    // A checkpoint's connection writes too, briefly. The other one waits for it rather than fail.
    sqlite3_busy_timeout(opened, busyPatience);
    // SQLite opens a file that it may not write for reading only, and would then refuse every write.
    if (sqlite3_db_readonly(opened, "main") == 1) throw Error("the file is read-only", SaveFault::Denied);
    const auto setUp = [this] {
        Execute(
            "PRAGMA journal_mode = WAL;"
            "PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS save (tag TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID;");
    };
    // Turning a new file to WAL reads it and then writes to it, and SQLite does not wait there for another connection's
    // write to end, since the two could then wait for each other: while another one makes the same file, this fails
    // at once. A write of our own waits for the other's to end, and then the file is in WAL mode already, or this
    // turns it.
    try {
        setUp();
    } catch (const Error&) {
        if (sqlite3_errcode(opened) != SQLITE_BUSY) throw;
        Execute("BEGIN IMMEDIATE; ROLLBACK");
        setUp();
    }
    write = Prepare("INSERT OR REPLACE INTO save (tag, value) VALUES (?, ?)");
}

std::map<std::string, std::string, std::less<>> SaveDatabase::ReadAll() {
    const Statement verdict = Prepare("PRAGMA quick_check(1)");
    Check(sqlite3_step(verdict.get()));
    if (const std::string text = ColumnText(verdict.get(), 0); text != "ok")
        throw Error(text.c_str(), SaveFault::Damaged);

    std::map<std::string, std::string, std::less<>> values;
    const Statement rows = Prepare("SELECT tag, value FROM save");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) values[ColumnText(rows.get(), 0)] = ColumnText(rows.get(), 1);
    CheckpointOnClose(connection.get(), true);
    return values;
}

void SaveDatabase::Atomically(const std::function<void()>& changes, bool isDurable) {
    // A commit under FULL waits until the journal is on the disk. The level cannot change inside a transaction.
    const auto syncFully = [this](bool isOn) {
        sqlite3_exec(connection.get(), isOn ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL", nullptr,
                     nullptr, nullptr);
    };
    if (isDurable) syncFully(true);
    try {
        Execute("BEGIN IMMEDIATE");
        changes();
        if (Faults::onWrite) Fail(ResultOf(*Faults::onWrite));
        Execute("COMMIT");
    } catch (const Error&) {
        sqlite3_reset(write.get());
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        if (isDurable) syncFully(false);
        throw;
    }
    if (!isDurable) return;
    syncFully(false);
    Checkpoint();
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
    int logged = 0, folded = 0;
    if (sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &folded) != SQLITE_OK)
        return;
    // Once all of the journal is in the file, the next write starts it over, and that waits for the disk. This
    // connection writes it, while it waits anyway, so that the game's next write need not.
    if (logged == 0 || folded != logged) return;
    sqlite3* own = connection.get();
    if (sqlite3_exec(own, "BEGIN IMMEDIATE; PRAGMA user_version = 0; COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(own, "ROLLBACK", nullptr, nullptr, nullptr);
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
    Fail(result);
}

void SaveDatabase::Fail(int result) const {
    const bool isOwnResult = connection && sqlite3_extended_errcode(connection.get()) == result;
    throw Error(isOwnResult ? sqlite3_errmsg(connection.get()) : sqlite3_errstr(result), FaultOf(result));
}

void SaveDatabase::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void SaveDatabase::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/save/SaveFault.h"

struct sqlite3;
struct sqlite3_stmt;

/// The SQLite file under the save store: one table of tags and texts. Every failure throws an Error.
class SaveDatabase {
public:
    struct Error : std::runtime_error {
        Error(const char* message, SaveFault fault) : runtime_error(message), fault(fault) {}
        SaveFault fault;
    };

    /// Makes the disk misbehave, for tests. Whatever is set here holds for every file until it is cleared.
    struct Faults {
        static inline std::optional<SaveFault> onOpen;   ///< Opening a file fails so.
        static inline std::optional<SaveFault> onWrite;  ///< Every commit fails so.
    };

    explicit SaveDatabase(const std::string& path);

    std::map<std::string, std::string, std::less<>> ReadAll();
    /// Runs `changes`, so that all of its writes reach the file or none does. A durable run is also safe against a
    /// power cut when it returns, and it is folded into the file itself; it waits for the disk.
    void Atomically(const std::function<void()>& changes, bool isDurable);
    void Write(const std::string& tag, const std::string& text);
    void DeleteAll();
    /// Folds the journal into the file and waits for the disk, and starts the journal over, so that the next write
    /// need not wait. A failure loses nothing and is ignored.
    void Checkpoint();

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    int Check(int result) const;
    [[noreturn]] void Fail(int result) const;

    std::unique_ptr<sqlite3, Close> connection;
    Statement write;
};

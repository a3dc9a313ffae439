#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

/// The SQLite file under the save store: one table of tags and texts. Every failure throws an Error.
class SaveDatabase {
public:
    struct Error : std::runtime_error {
        Error(const char* message, bool isUnreadable) : runtime_error(message), isUnreadable(isUnreadable) {}
        /// The fault lies with the file itself, not with a passing condition such as a full disk.
        bool isUnreadable;
    };

    explicit SaveDatabase(const std::string& path);

    std::map<std::string, std::string, std::less<>> ReadAll();
    /// Runs `changes`, so that all of its writes reach the file or none does.
    void Atomically(const std::function<void()>& changes);
    void Write(const std::string& tag, const std::string& text);
    void DeleteAll();
    /// Folds the journal into the file and waits for the disk. A failure loses nothing and is ignored.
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

    std::unique_ptr<sqlite3, Close> connection;
    Statement write;
};

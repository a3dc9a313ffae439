#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class SaveDatabase;

/// The save file: one text per tag. Nothing here throws. A write that fails is logged, stays readable,
/// and is tried again with the next one.
class SaveStore {
public:
    /// Opens or creates the file. One that cannot be read is moved aside, and the store starts empty.
    explicit SaveStore(std::string path);
    ~SaveStore();

    /// The text under a tag, or nothing.
    std::optional<std::string> Load(std::string_view tag) const;
    /// Stores a text. Outside a transaction it is in the file when the call returns.
    void Save(std::string_view tag, std::string text);
    /// Stores a text that only has to reach the file together with the next write.
    void SaveWithNext(std::string_view tag, std::string text);
    /// Removes every tag.
    void DeleteAll();

    /// Makes all writes so far survive a power cut as well. The wait for the disk is left to a thread of its own,
    /// which the next checkpoint and the store's end wait for.
    void Checkpoint();
    /// Where an unreadable save was moved when the store was opened; empty if there was none.
    const std::string& MovedAsideTo() const { return movedAsideTo; }

    /// Told the tags of each write that reaches the file. For tools.
    std::function<void(const std::set<std::string>& tags)> observer;

private:
    /// What the file holds once it has caught up, and what it takes to get it there.
    struct Contents {
        std::map<std::string, std::string, std::less<>> values;
        std::set<std::string> unwrittenTags;
        bool needsEmptying = false;
    };

public:
    /// While one lives, writes are held back; they reach the file together when the outermost one ends.
    /// One that is left by an exception takes its writes back.
    class Transaction {
    public:
        explicit Transaction(SaveStore& store);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        /// Whether an exception is passing through the transaction's scope.
        bool IsFailing() const;

    private:
        SaveStore& store;
        Contents before;
        int exceptionsAtStart;
    };

private:
    void Open();
    void MoveAside();
    void Flush();

    std::string path;
    std::string movedAsideTo;
    std::unique_ptr<SaveDatabase> database;  ///< None when the game has to run without a file.
    Contents contents;
    int openTransactions = 0;
    bool lastWriteFailed = false;
    std::future<void> checkpointing;
};

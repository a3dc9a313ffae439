#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/save/SaveFault.h"

class SaveDatabase;

/// The save file: one text per tag. Nothing here throws. A write that fails is logged, stays readable,
/// and is tried again with the next one.
class SaveStore {
public:
    /// Opens or creates the file. One whose content is damaged is moved aside, and the store starts empty. One that
    /// cannot be opened at all is left alone: the store starts empty and writes nothing.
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
    /// Moves the text under a tag to a new tag that nothing else uses, such as "coin.damaged-1", and returns that.
    /// Both reach the file with the next write.
    std::string SetAside(std::string_view tag);

    /// Makes all writes so far survive a power cut as well. The wait for the disk is left to a thread of its own,
    /// which the next checkpoint and the store's end wait for.
    void Checkpoint();
    /// Where an unreadable save was moved when the store was opened; empty if there was none.
    const std::string& MovedAsideTo() const { return movedAsideTo; }
    /// The tags that SetAside has filled.
    const std::vector<std::string>& SetAsideTags() const { return setAsideTags; }
    /// Why the file could not be opened; nothing when it is open.
    std::optional<SaveFault> OpenFault() const { return openFault; }
    /// Why the last write did not reach the file; nothing when it did.
    std::optional<SaveFault> WriteFault() const { return writeFault; }
    /// Whether the file is open and took the last write.
    bool IsWriting() const { return database && !writeFault; }

    /// Told the tags of each write that reaches the file. For tools.
    std::function<void(const std::set<std::string>& tags)> observer;
    /// Called just before each write goes to the file, in time to add to it with `SaveWithNext`.
    std::function<void()> beforeWrite;

private:
    /// What the file holds once it has caught up, and what it takes to get it there.
    struct Contents {
        std::map<std::string, std::string, std::less<>> values;
        std::set<std::string> unwrittenTags;
        bool needsEmptying = false;
    };

public:
    /// While one lives, writes are held back; they reach the file together when the outermost one ends.
    /// One that is left by an exception takes its writes back. It keeps only what the tags that it changes held.
    class Transaction {
    public:
        /// A durable one is safe against a power cut as well when it ends, and so is whatever ends with it.
        explicit Transaction(SaveStore& store, bool isDurable = false);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        /// Ends the transaction at once. When its writes cannot reach the file they are taken back, and it returns
        /// false. Inside another transaction it can only return true: the outermost one decides.
        bool Commit();
        /// Whether an exception is passing through the transaction's scope.
        bool IsFailing() const;

    private:
        friend class SaveStore;

        /// What a tag was before the transaction first changed it.
        struct Before {
            std::optional<std::string> text;
            bool wasUnwritten;
        };

        void End();
        void TakeBack();

        SaveStore& store;
        std::map<std::string, Before, std::less<>> changed;
        bool neededEmptying;
        int exceptionsAtStart;
        bool isOpen = true;
    };

private:
    /// Lets every open transaction keep what a tag holds, before it changes.
    void Changing(std::string_view tag);
    void Open();
    void MoveAside();
    void Fail(SaveFault fault, std::string_view why);
    void Flush();

    std::string path;
    std::string movedAsideTo;
    std::vector<std::string> setAsideTags;
    std::optional<SaveFault> openFault;
    std::optional<SaveFault> writeFault;
    std::unique_ptr<SaveDatabase> database;  ///< None when the game has to run without a file.
    Contents contents;
    std::vector<Transaction*> transactions;  ///< Those open, the outermost first.
    bool isDurable = false;                  ///< Whether the writes held back have to survive a power cut.
    std::future<void> checkpointing;
};

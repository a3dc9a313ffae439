/*
 * Keeps the whole save in memory and brings a SQLite file up to date with it. Loads are answered
 * from `contents`. A change alters the values there and marks its tag as unwritten, and Flush
 * writes the marked tags in one atomic run. While a transaction is open Flush does nothing, and
 * each open transaction remembers what the changed tags held, so that it can put them back. A
 * failed write leaves the marks standing, and the next Flush tries them again.
 */
#include "platform/save/SaveStore.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "platform/save/SaveDatabase.h"

namespace {

std::string UnusedNameFor(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string name = path + ".damaged-" + std::to_string(number);
        if (!std::filesystem::exists(name)) return name;
    }
}

}  // namespace

SaveStore::SaveStore(std::string path) : path(std::move(path)) {
    try {
        try {
            Open();
        } catch (const SaveDatabase::Error& error) {
            // Only damaged content justifies moving the file. Other faults, such as a full disk,
            // go to the outer handler, which leaves it in place.
            if (error.fault != SaveFault::Damaged) throw;
            database.reset();
            MoveAside();
            Log::Warning("the save cannot be read ({}): it is now {}, and the game starts afresh", error.what(),
                         movedAsideTo);
            Open();
        }
    } catch (const SaveDatabase::Error& error) {
        Fail(error.fault, error.what());
    } catch (const std::filesystem::filesystem_error& error) {
        Fail(SaveFault::Denied, error.what());
    }
}

void SaveStore::Fail(SaveFault fault, std::string_view why) {
    database.reset();
    contents = {};
    openFault = fault;
    Log::Error("the save cannot be opened ({}): it is left as it is, and nothing will be written to it", why);
}

SaveStore::~SaveStore() {
    Flush();
    if (checkpointing.valid()) checkpointing.wait();
}

std::optional<std::string> SaveStore::Load(std::string_view tag) const {
    const auto found = contents.values.find(tag);
    return found == contents.values.end() ? std::nullopt : std::optional(found->second);
}

void SaveStore::Save(std::string_view tag, std::string text) {
    SaveWithNext(tag, std::move(text));
    Flush();
}

void SaveStore::SaveWithNext(std::string_view tag, std::string text) {
    // This has to come before the assignment, because it records what the tag holds now.
    Changing(tag);
    contents.values[std::string(tag)] = std::move(text);
    contents.unwrittenTags.emplace(tag);
}

std::string SaveStore::SetAside(std::string_view tag) {
    std::string aside;
    for (int number = 1; aside.empty() || contents.values.contains(aside); ++number)
        aside = fmt::format("{}.damaged-{}", tag, number);
    const auto found = contents.values.find(tag);
    SaveWithNext(aside, found == contents.values.end() ? std::string() : found->second);
    setAsideTags.push_back(aside);
    return aside;
}

void SaveStore::DeleteAll() {
    if (!transactions.empty()) {
        for (const auto& [tag, text] : contents.values) Changing(tag);
        for (const std::string& tag : contents.unwrittenTags) Changing(tag);
    }
    contents = {.needsEmptying = true};
    Flush();
}

// Only the first change of a tag counts for each transaction. Say a tag holds 1, the outer
// transaction saves 2 and an inner one saves 3: the outer keeps 1 and the inner keeps 2, so each
// can return to its own start.
void SaveStore::Changing(std::string_view tag) {
    for (Transaction* transaction : transactions) {
        if (transaction->changed.contains(tag)) continue;
        transaction->changed.emplace(tag,
                                     Transaction::Before{Load(tag), contents.unwrittenTags.contains(std::string(tag))});
    }
}

void SaveStore::Checkpoint() {
    Flush();
    if (!database) return;
    if (checkpointing.valid()) checkpointing.wait();
    // A connection of its own, so that the frames' writes never queue behind the disk.
    checkpointing = std::async(std::launch::async, [path = path] {
        try {
            SaveDatabase(path).Checkpoint();
        } catch (const SaveDatabase::Error& error) {
            Log::Warning("the save cannot be made safe against a power cut: {}", error.what());
        }
    });
}

void SaveStore::Open() {
    // `database` is set only once everything has been read. If reading throws, the connection is
    // closed on the way out, before MoveAside renames the file.
    auto opened = std::make_unique<SaveDatabase>(path);
    contents.values = opened->ReadAll();
    database = std::move(opened);
}

void SaveStore::MoveAside() {
    const std::string name = UnusedNameFor(path);
    std::filesystem::rename(path, name);
    // The journal holds the latest writes, so whoever rescues the file needs it too.
    for (const char* journal : {"-wal", "-shm"}) {
        if (std::filesystem::exists(path + journal)) std::filesystem::rename(path + journal, name + journal);
    }
    movedAsideTo = name;
}

void SaveStore::Flush() {
    if (!transactions.empty() || !database) return;
    if (contents.unwrittenTags.empty() && !contents.needsEmptying) return;
    // This runs before the tags are gone through, so what it adds joins this run. It has to add
    // with SaveWithNext, since Save would call Flush and so come back here.
    if (beforeWrite && !contents.unwrittenTags.empty()) beforeWrite();
    try {
        database->Atomically(
            [this] {
                // Emptying comes first, or it would remove the tags that were saved after
                // DeleteAll.
                if (contents.needsEmptying) database->DeleteAll();
                // Every unwritten tag must have a value, as `at` throws an error that the handler
                // below does not catch.
                for (const std::string& tag : contents.unwrittenTags) database->Write(tag, contents.values.at(tag));
            },
            isDurable);
        if (observer) observer(contents.unwrittenTags);
        contents.unwrittenTags.clear();
        contents.needsEmptying = false;
        // Cleared only after a success, so that a retry is still durable.
        isDurable = false;
        if (writeFault) Log::Info("the save can be written again");
        writeFault.reset();
    } catch (const SaveDatabase::Error& error) {
        if (!writeFault) Log::Error("the save cannot be written: {}", error.what());
        writeFault = error.fault;
    }
}

SaveStore::Transaction::Transaction(SaveStore& store, bool isDurable)
    : store(store), neededEmptying(store.contents.needsEmptying), exceptionsAtStart(std::uncaught_exceptions()) {
    store.transactions.push_back(this);
    store.isDurable |= isDurable;
}

SaveStore::Transaction::~Transaction() {
    if (!isOpen) return;
    // Taking back must come before End, which may flush and would write the abandoned values.
    if (IsFailing()) TakeBack();
    End();
}

bool SaveStore::Transaction::Commit() {
    End();
    // Without an open file IsWriting is false, so an outermost Commit then takes its writes back.
    if (!store.transactions.empty() || store.IsWriting()) return true;
    TakeBack();
    return false;
}

void SaveStore::Transaction::End() {
    isOpen = false;
    // This removes the last transaction, whichever it is, so they must end in the reverse order of
    // their start.
    store.transactions.pop_back();
    store.Flush();
}

void SaveStore::Transaction::TakeBack() {
    Contents& contents = store.contents;
    for (auto& [tag, before] : changed) {
        if (before.text)
            contents.values.insert_or_assign(tag, std::move(*before.text));
        else
            contents.values.erase(tag);
        if (before.wasUnwritten)
            contents.unwrittenTags.insert(tag);
        else
            contents.unwrittenTags.erase(tag);
    }
    contents.needsEmptying = neededEmptying;
}

bool SaveStore::Transaction::IsFailing() const {
    // Comparing with the count at the start lets a transaction work inside a destructor during
    // unwinding: it starts at 1 and fails only at 2.
    return std::uncaught_exceptions() > exceptionsAtStart;
}

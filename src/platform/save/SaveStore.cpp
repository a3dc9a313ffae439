#include "platform/save/SaveStore.h"

#include <filesystem>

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
            if (!error.isUnreadable) throw;
            MoveAside();
            Log::Warning("the save cannot be read ({}): it is now {}, and the game starts afresh", error.what(),
                         movedAsideTo);
            Open();
        }
    } catch (const std::exception& error) {
        Log::Error("the save cannot be opened ({}): progress will not be kept", error.what());
    }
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
    contents.values[std::string(tag)] = std::move(text);
    contents.unwrittenTags.emplace(tag);
}

void SaveStore::DeleteAll() {
    contents = {.needsEmptying = true};
    Flush();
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
    if (openTransactions > 0 || !database) return;
    if (contents.unwrittenTags.empty() && !contents.needsEmptying) return;
    try {
        database->Atomically([this] {
            if (contents.needsEmptying) database->DeleteAll();
            for (const std::string& tag : contents.unwrittenTags) database->Write(tag, contents.values.at(tag));
        });
        if (observer) observer(contents.unwrittenTags);
        contents.unwrittenTags.clear();
        contents.needsEmptying = false;
        lastWriteFailed = false;
    } catch (const SaveDatabase::Error& error) {
        if (!lastWriteFailed) Log::Error("the save cannot be written: {}", error.what());
        lastWriteFailed = true;
    }
}

SaveStore::Transaction::Transaction(SaveStore& store)
    : store(store), before(store.contents), exceptionsAtStart(std::uncaught_exceptions()) {
    ++store.openTransactions;
}

SaveStore::Transaction::~Transaction() {
    if (IsFailing()) store.contents = std::move(before);
    --store.openTransactions;
    store.Flush();
}

bool SaveStore::Transaction::IsFailing() const {
    return std::uncaught_exceptions() > exceptionsAtStart;
}

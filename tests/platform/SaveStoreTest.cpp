#include <csignal>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/base/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/save/SaveStore.h"
#include "support/TemporaryFolder.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct SaveStoreTest : testing::Test {
    TemporaryFolder folder;
    const std::string path = folder.File("save");
    std::vector<std::string> log;
    Log::Listener listener{[this](Log::Level, std::string_view text) { log.emplace_back(text); }};
};

int Number(const SaveStore& store, const char* tag) {
    return std::stoi(store.Load(tag).value_or("0"));
}

/// Counts up in a pair of tags and then in a single one, and tells `pipe` of each round that has returned.
[[noreturn]] void WriteUntilKilled(const std::string& path, int pipe) {
    SaveStore store(path);
    for (int round = Number(store, "single") + 1;; ++round) {
        {
            const SaveStore::Transaction transaction(store);
            store.Save("paid", std::to_string(round));
            store.Save("bulk", std::string(20'000, static_cast<char>('a' + round % 26)));
            store.Save("granted", std::to_string(round));
        }
        store.Save("single", std::to_string(round));
        if (write(pipe, &round, sizeof round) < 0) _exit(1);
    }
}

/// Returns the last round that the writer is known to have finished.
int KillWriterAfter(const std::string& path, std::chrono::microseconds delay, bool waitsForFirstRound) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t writer = fork();
    if (writer < 0) throw std::runtime_error("no process");
    if (writer == 0) WriteUntilKilled(path, ends[1]);
    close(ends[1]);

    int round = 0;
    const auto hearRound = [&] { return read(ends[0], &round, sizeof round) > 0; };
    if (waitsForFirstRound) hearRound();
    std::this_thread::sleep_for(delay);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (hearRound()) {
    }
    close(ends[0]);
    return round;
}

TEST_F(SaveStoreTest, AKillLosesNoFinishedWriteAndSplitsNoTransaction) {
    for (int attempt = 0; attempt < 60; ++attempt) {
        const int finished = KillWriterAfter(path, std::chrono::microseconds(attempt * 137), attempt % 3 != 0);
        const SaveStore store(path);
        ASSERT_GE(Number(store, "single"), finished);
        ASSERT_GE(Number(store, "paid"), finished);
        ASSERT_EQ(Number(store, "paid"), Number(store, "granted"));
    }
    EXPECT_GE(Number(SaveStore(path), "single"), 40);
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(SaveStoreTest, ACheckpointPutsTheWritesInTheFileItselfWhileThePlayGoesOn) {
    SaveStore store(path);
    store.Save("coin", "5");
    store.Checkpoint();
    store.Save("coin", "6");
    store.Checkpoint();  // Waits for the first.
    // A power cut takes the journal: what was checkpointed must be in the file alone.
    std::filesystem::copy_file(path, folder.File("copy"));
    EXPECT_THAT(SaveStore(folder.File("copy")).Load("coin"), testing::Optional(testing::AnyOf("5", "6")));
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(SaveStoreTest, NestedTransactionsReachTheFileWhenTheOutermostEnds) {
    SaveStore store(path);
    {
        const SaveStore::Transaction outer(store);
        {
            const SaveStore::Transaction inner(store);
            store.Save("coin", "5");
        }
        EXPECT_EQ(store.Load("coin"), "5");
        EXPECT_EQ(SaveStore(path).Load("coin"), std::nullopt);
    }
    EXPECT_EQ(SaveStore(path).Load("coin"), "5");
}

TEST_F(SaveStoreTest, AnUnreadableSaveIsMovedAsideAndNeverOverwritten) {
    for (const std::string name : {"save.damaged-1", "save.damaged-2"}) {
        folder.Write("save", "not a database, but " + name);
        SaveStore store(path);
        store.Save("coin", "1");
        EXPECT_EQ(store.MovedAsideTo(), folder.File(name));
        EXPECT_EQ(SaveStore(path).Load("coin"), "1");
    }
    EXPECT_EQ(folder.Read("save.damaged-1"), "not a database, but save.damaged-1");
    EXPECT_THAT(log, ElementsAre(HasSubstr("starts afresh"), HasSubstr("starts afresh")));
}

TEST_F(SaveStoreTest, AFailedWriteIsLoggedAndMadeUpForByTheNext) {
    SaveStore store(path);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{.rlim_cur = 0, .rlim_max = usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    store.Save("coin", "5");
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_THAT(log, ElementsAre(HasSubstr("cannot be written")));
    EXPECT_EQ(store.Load("coin"), "5");
    store.Save("xp", "1");
    EXPECT_EQ(SaveStore(path).Load("coin"), "5");
}

TEST_F(SaveStoreTest, ADataFolderServesOneGameAtATime) {
    {
        const DataFolder first(folder.File("data"));
        EXPECT_THROW(DataFolder(folder.File("data")), DataFolder::InUse);
    }
    EXPECT_NO_THROW(DataFolder(folder.File("data")));
}

}  // namespace

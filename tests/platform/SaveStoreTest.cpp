/*
 * Tests the save store against kills, full disks, locked or damaged files and broken transactions.
 * A test usually writes through one store and then opens a second on the same path, which shows
 * what is in the database rather than in the first one's memory. SQLite keeps recent writes in a
 * journal beside the file, with "-wal" added to its name, so copying the file alone shows what
 * would survive without the journal. Faults come from the system where possible and otherwise from
 * SaveDatabase::Faults, which the whole process shares.
 */
#include <atomic>
#include <csignal>
#include <filesystem>
#include <future>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <malloc.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/base/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/save/SaveDatabase.h"
#include "platform/save/SaveStore.h"
#include "support/DiskWaits.h"
#include "support/TemporaryFolder.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct SaveStoreTest : testing::Test {
    TemporaryFolder folder;
    const std::string path = folder.File("save");
    std::vector<std::string> log;
    // Declared after `log`, which it writes to, so it is made later and destroyed earlier.
    Log::Listener listener{[this](Log::Level, std::string_view text) { log.emplace_back(text); }};

    // The faults are static and would carry over into the next test if a failed assertion left one
    // set.
    ~SaveStoreTest() override {
        SaveDatabase::Faults::onOpen.reset();
        SaveDatabase::Faults::onWrite.reset();
    }
};

/// Makes a file or folder immutable, which holds even for the superuser. False where the file system refuses.
bool SetImmutable(const std::string& path, bool isOn) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    // The present flags are read first, so that just the one bit changes and the others are
    // written back as they were.
    int flags = 0;
    bool isDone = file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags = isOn ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    isDone = isDone && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    if (file >= 0) close(file);
    return isDone;
}

/// While it lives, SQLite reaches files through a layer that notes when a connection first sleeps, waiting for another
/// to let go of a file.
class WaitWatch {
public:
    WaitWatch() {
        // The flag is static and may still be set from an earlier watch, so it is cleared before
        // the layer comes into use.
        hasWaited = false;
        sqlite3_vfs_register(&watched, 1);
    }
    // SQLite keeps the address of `watched`, so the object must stay where it was made.
    WaitWatch(const WaitWatch&) = delete;
    ~WaitWatch() {
        // The usual layer becomes the default again before the watched one is taken out, so later
        // connections do not depend on this object.
        sqlite3_vfs_register(usual, 1);
        sqlite3_vfs_unregister(&watched);
    }

    static inline std::atomic<bool> hasWaited = false;

private:
    static int Sleep(sqlite3_vfs*, int microseconds) {
        hasWaited = true;
        return usual->xSleep(usual, microseconds);
    }

    static inline sqlite3_vfs* const usual = sqlite3_vfs_find(nullptr);
    // A copy of the usual layer in which only the name and the sleep differ, so files are handled
    // as before.
    sqlite3_vfs watched = [] {
        sqlite3_vfs files = *usual;
        files.zName = "watched";
        files.xSleep = Sleep;
        return files;
    }();
};

// A tag that was never saved counts as 0, so the first round of a new file is 1.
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
            // The long value lies between the two halves of the pair and makes the transaction
            // larger, which gives a kill more chance to land inside it. It changes from round to
            // round.
            store.Save("bulk", std::string(20'000, static_cast<char>('a' + round % 26)));
            store.Save("granted", std::to_string(round));
        }
        store.Save("single", std::to_string(round));
        // Sent only after both saves have returned, so a round that is heard of must be in the
        // file.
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
    // The parent gives up its own writing end. While it stayed open, the reading loop below would
    // never come to the end of the pipe.
    close(ends[1]);

    int round = 0;
    const auto hearRound = [&] { return read(ends[0], &round, sizeof round) > 0; };
    if (waitsForFirstRound) hearRound();
    std::this_thread::sleep_for(delay);
    kill(writer, SIGKILL);
    // Waits until the writer is really gone, so that its connection no longer holds the file when
    // the test opens it.
    waitpid(writer, nullptr, 0);
    // Empties the pipe of the rounds still in it, so the last one stays in `round`. It is 0 if
    // none was finished.
    while (hearRound()) {
    }
    close(ends[0]);
    return round;
}

TEST_F(SaveStoreTest, AKillLosesNoFinishedWriteAndSplitsNoTransaction) {
    for (int attempt = 0; attempt < 60; ++attempt) {
        // The delay grows from 0 to 59 * 137 = 8083 microseconds, to hit the writer at different
        // moments. Attempts divisible by 3 do not wait for a round, so the kill may also come
        // while the store is being opened.
        const int finished = KillWriterAfter(path, std::chrono::microseconds(attempt * 137), attempt % 3 != 0);
        const SaveStore store(path);
        // It may be more than the last round heard of, since a kill can fall between the save and
        // the message.
        ASSERT_GE(Number(store, "single"), finished);
        ASSERT_GE(Number(store, "paid"), finished);
        ASSERT_EQ(Number(store, "paid"), Number(store, "granted"));
    }
    // Two of every three attempts wait for a finished round: 40 of the 60, each adding at least 1.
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
    // The first checkpoint is sure to be over, but the second may still be going on during the
    // copy, so either value is right.
    EXPECT_THAT(SaveStore(folder.File("copy")).Load("coin"), testing::Optional(testing::AnyOf("5", "6")));
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(SaveStoreTest, AFileThatAnotherConnectionIsStillMakingIsOpenedOnceItIsMade) {
    using namespace std::chrono_literals;
    // Must come before the store is opened, since a connection picks its layer when it opens.
    const WaitWatch watch;
    sqlite3* maker = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &maker), SQLITE_OK);
    // It writes to the new file, which is not in WAL mode yet.
    ASSERT_EQ(sqlite3_exec(maker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Opened on a thread of its own, because it may have to wait until this one commits.
    auto opening = std::async(std::launch::async, [this] {
        SaveStore store(path);
        store.Save("coin", "5");
        return store.IsWriting();
    });
    // Until the store waits for the maker, or has done without it.
    while (!WaitWatch::hasWaited && opening.wait_for(0s) != std::future_status::ready) std::this_thread::yield();
    EXPECT_EQ(sqlite3_exec(maker, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(maker);
    EXPECT_TRUE(opening.get());
    EXPECT_EQ(SaveStore(path).Load("coin"), "5");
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
        // A second connection must not see the write yet, although the inner transaction has
        // ended.
        EXPECT_EQ(SaveStore(path).Load("coin"), std::nullopt);
    }
    EXPECT_EQ(SaveStore(path).Load("coin"), "5");
}

TEST_F(SaveStoreTest, ATransactionThatBreaksOffTakesBackItsOwnWritesOnly) {
    SaveStore store(path);
    store.Save("coin", "5");
    store.Save("xp", "1");
    // The exception leaves while the transaction is still open, so it is the transaction's
    // destructor that has to take the writes back.
    const auto breakOff = [&store](auto writes) {
        const SaveStore::Transaction transaction(store);
        writes();
        throw std::runtime_error("broken off");
    };
    {
        const SaveStore::Transaction outer(store);
        store.Save("coin", "6");
        EXPECT_THROW(breakOff([&store] {
                         store.Save("coin", "7");
                         store.Save("hero", "2");
                         store.DeleteAll();
                         store.Save("level", "3");
                     }),
                     std::runtime_error);
        // Back to the outer transaction's 6, not to the 5 from before it: the inner one undoes its
        // own writes, including DeleteAll(), and the outer one goes on.
        EXPECT_EQ(store.Load("coin"), "6");
        EXPECT_EQ(store.Load("hero"), std::nullopt);
    }
    EXPECT_THROW(breakOff([&store] { store.Save("xp", "2"); }), std::runtime_error);
    const SaveStore reopened(path);
    // The store's memory and the file must agree after the rollback, so both are asked.
    for (const SaveStore* seen : {&std::as_const(store), &reopened}) {
        EXPECT_EQ(seen->Load("coin"), "6");
        EXPECT_EQ(seen->Load("xp"), "1");
        EXPECT_EQ(seen->Load("hero"), std::nullopt);
        EXPECT_EQ(seen->Load("level"), std::nullopt);
    }
}

TEST_F(SaveStoreTest, ATransactionCopiesNoTagThatItLeavesAlone) {
    SaveStore store(path);
    // A value of 32 MiB against an allowance of 1 MiB below: a transaction that copied all tags
    // would go far over it.
    store.Save("bulk", std::string(32 << 20, 'a'));
    const auto memoryInUse = [] {
        const struct mallinfo2 info = mallinfo2();
        // Large blocks are mapped separately and are missing from the first figure, so both are
        // added up.
        return info.uordblks + info.hblkhd;
    };
    const std::size_t before = memoryInUse();
    std::size_t during = 0;
    {
        const SaveStore::Transaction transaction(store);
        store.Save("coin", "5");
        during = memoryInUse();
    }
    EXPECT_LT(during, before + (1 << 20));
    EXPECT_EQ(SaveStore(path).Load("coin"), "5");
}

TEST_F(SaveStoreTest, AnUnreadableSaveIsMovedAsideAndNeverOverwritten) {
    for (const std::string name : {"save.damaged-1", "save.damaged-2"}) {
        // The second pass overwrites the good save that the first one left. The name
        // save.damaged-1 is taken by then, so the next number must be used.
        folder.Write("save", "not a database, but " + name);
        SaveStore store(path);
        store.Save("coin", "1");
        EXPECT_EQ(store.MovedAsideTo(), folder.File(name));
        EXPECT_EQ(SaveStore(path).Load("coin"), "1");
    }
    EXPECT_EQ(folder.Read("save.damaged-1"), "not a database, but save.damaged-1");
    EXPECT_THAT(log, ElementsAre(HasSubstr("starts afresh"), HasSubstr("starts afresh")));
}

TEST_F(SaveStoreTest, AnUnreadableSaveTakesItsJournalAlongSoThatItsLatestWritesCanStillBeRescued) {
    SaveStore(path).Save("coin", "5");
    // The latest write is in the journal alone, as after a crash.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &writer), SQLITE_OK);
    // Without this, closing the last connection would move the journal into the file and delete
    // it.
    sqlite3_db_config(writer, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(writer, "UPDATE save SET value = '6' WHERE tag = 'coin'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(writer);
    const std::string saved = folder.Read("save");
    // Replaces the first 15 bytes of the header with 15 others, so the length and everything after
    // them stay the same.
    folder.Write("save", "not a database!" + saved.substr(15));

    {
        SaveStore store(path);
        EXPECT_EQ(store.MovedAsideTo(), folder.File("save.damaged-1"));
        EXPECT_EQ(store.Load("coin"), std::nullopt);
        store.Save("coin", "1");
    }
    EXPECT_EQ(SaveStore(path).Load("coin"), "1");
    // Whoever mends the file finds the journal's write in it.
    folder.Write("save.damaged-1", saved);
    // SQLite looks for a journal under the name of the file it opens. The 6 can be found here only
    // if the journal was renamed together with the save.
    EXPECT_EQ(SaveStore(folder.File("save.damaged-1")).Load("coin"), "6");
    EXPECT_THAT(log, ElementsAre(HasSubstr("starts afresh")));
}

TEST_F(SaveStoreTest, ASaveThatCannotBeOpenedIsLeftAsItIsAndNothingIsWrittenToIt) {
    SaveStore(path).Save("coin", "5");
    const std::string saved = folder.Read("save");
    const std::string journal = path + "-wal";
    // Another program that keeps the file to itself, as a backup tool may, until it lets go.
    sqlite3* holder = nullptr;
    // In exclusive mode the lock taken by the empty transaction is kept after COMMIT, until the
    // connection is closed.
    const auto hold = [&] {
        return sqlite3_open(path.c_str(), &holder) == SQLITE_OK &&
               sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN IMMEDIATE; COMMIT", nullptr, nullptr,
                            nullptr) == SQLITE_OK;
    };
    struct Case {
        const char* name;
        std::function<bool()> make;
        std::function<void()> undo;
        SaveFault fault;
    };
    const Case cases[] = {
        {"journal cannot be opened", [&] { return std::filesystem::create_directory(journal); },
         [&] { std::filesystem::remove(journal); }, SaveFault::Denied},
        {"read-only file", [&] { return SetImmutable(path, true); }, [&] { SetImmutable(path, false); },
         SaveFault::Denied},
        {"read-only folder", [&] { return SetImmutable(folder.Path(), true); },
         [&] { SetImmutable(folder.Path(), false); }, SaveFault::Denied},
        {"full disk", [] { return (SaveDatabase::Faults::onOpen = SaveFault::Full).has_value(); },
         [] { SaveDatabase::Faults::onOpen.reset(); }, SaveFault::Full},
        {"held by another program", hold, [&] { sqlite3_close(holder); }, SaveFault::Denied},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Where the file system or the user may not make the fault, the disk is only told to fail so.
        const bool isReal = each.make();
        if (!isReal) SaveDatabase::Faults::onOpen = each.fault;
        {
            SaveStore store(path);
            store.Save("coin", "9");
            EXPECT_EQ(store.OpenFault(), each.fault);
            EXPECT_FALSE(store.IsWriting());
            EXPECT_EQ(store.MovedAsideTo(), "");
        }
        // Undone before the file is read again; what was never made is not undone.
        if (isReal) each.undo();
        SaveDatabase::Faults::onOpen.reset();
        EXPECT_EQ(folder.Read("save"), saved);
        EXPECT_EQ(SaveStore(path).Load("coin"), "5");
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
    }
    // One such line for each case: the fault is logged every time, and the openings in between log
    // none.
    EXPECT_EQ(std::ranges::count_if(
                  log, [](const std::string& line) { return line.find("cannot be opened") != std::string::npos; }),
              std::ssize(cases));
}

TEST_F(SaveStoreTest, ADurableTransactionIsInTheFileItselfWhenItEnds) {
    SaveStore store(path);
    store.Save("coin", "1");
    {
        const SaveStore::Transaction purchase(store, true);
        store.Save("coin", "2");
        store.Save("orders", "[]");
    }
    // Comes after the purchase and is not durable, so the copy may lack it and the test does not
    // ask for it.
    store.Save("xp", "3");
    // A power cut loses whatever the journal held that had not reached the disk: at worst, the whole journal.
    std::filesystem::copy_file(path, folder.File("after-cut"));
    const SaveStore cut(folder.File("after-cut"));
    EXPECT_EQ(cut.Load("coin"), "2");
    EXPECT_EQ(cut.Load("orders"), "[]");
}

TEST_F(SaveStoreTest, OfTheWritesOnlyADurableTransactionWaitsForTheDisk) {
    using namespace std::chrono_literals;
    SaveStore store(path);
    store.Save("coin", "1");
    // Empties the journal beforehand, so that the disk waits of this checkpoint are not counted
    // with those of the writes below.
    store.Checkpoint();
    std::this_thread::sleep_for(300ms);  // For the checkpoint's own thread to have done.
    const auto waitsOf = [](const std::function<void()>& writes) {
        const DiskWaits waits;
        writes();
        return waits.Count();
    };
    EXPECT_EQ(waitsOf([&] { store.Save("coin", "2"); }), 0);
    EXPECT_GT(waitsOf([&] {
                  const SaveStore::Transaction purchase(store, true);
                  store.Save("coin", "3");
              }),
              0);
    // Checked again after the purchase: being durable must not carry over to the writes that
    // follow.
    EXPECT_EQ(waitsOf([&] { store.Save("xp", "4"); }), 0);
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(SaveStoreTest, ACommitThatCannotBeWrittenTakesItsWritesBack) {
    SaveStore store(path);
    store.Save("coin", "1");
    SaveDatabase::Faults::onWrite = SaveFault::Full;
    {
        SaveStore::Transaction purchase(store, true);
        store.Save("coin", "2");
        EXPECT_FALSE(purchase.Commit());
    }
    // The store's memory goes back to 1 as well, so the game cannot go on with a purchase that was
    // not saved.
    EXPECT_EQ(store.Load("coin"), "1");
    EXPECT_EQ(store.WriteFault(), SaveFault::Full);
    SaveDatabase::Faults::onWrite.reset();
    {
        SaveStore::Transaction purchase(store, true);
        store.Save("coin", "3");
        EXPECT_TRUE(purchase.Commit());
    }
    EXPECT_TRUE(store.IsWriting());
    EXPECT_EQ(SaveStore(path).Load("coin"), "3");
    EXPECT_THAT(log, ElementsAre(HasSubstr("cannot be written"), HasSubstr("can be written again")));
}

TEST_F(SaveStoreTest, AFailedWriteIsLoggedAndMadeUpForByTheNext) {
    SaveStore store(path);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // With a limit of 0 no file can be written to, as if the disk were full. The hard limit stays
    // as it was, since an ordinary user could not raise it again.
    const rlimit fullDisk{.rlim_cur = 0, .rlim_max = usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it leaves
    // the write to fail with an error.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    store.Save("coin", "5");
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_THAT(log, ElementsAre(HasSubstr("cannot be written")));
    // Unlike a failed commit, a failed single write stays in memory, and the next save takes it
    // along to the file.
    EXPECT_EQ(store.Load("coin"), "5");
    store.Save("xp", "1");
    EXPECT_EQ(SaveStore(path).Load("coin"), "5");
}

TEST_F(SaveStoreTest, ADataFolderServesOneGameAtATime) {
    {
        const DataFolder first(folder.File("data"));
        // Refused while `first` lives, even within the same process; the folder is free again once
        // it is gone.
        EXPECT_THROW(DataFolder(folder.File("data")), DataFolder::InUse);
    }
    EXPECT_NO_THROW(DataFolder(folder.File("data")));
}

}  // namespace

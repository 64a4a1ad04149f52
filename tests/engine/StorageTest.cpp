// The persistent key-value store and the shared random engine.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/StorageWatch.h"
#include "engine/platform/UserDefault.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FullFolder.h"
#include "tests/support/StoreFile.h"

using engine::Random;
using engine::UserDefault;

namespace {

using StorageTest = testsupport::EngineTest;

// Exercises the key-value store against real SQLite files through its shared instance: a test
// writes values, destroys the instance so that the next one has to go back to disk, and reads them
// again. The damage tests change the main file, its snapshot or its journal in between, then check
// the value read, the log and the files moved aside. Forked children play a killed app or another
// process holding a lock, and pipes set the order of their steps. Handlers, process limits and the
// writable path are shared state, so the tests that change them put them back. The closing tests
// check the seeded random draws.
TEST_F(StorageTest, ValuesSurviveClosingAndReopening) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("score", 150000);
    store->setBoolForKey("rateZODIVarizo", true);
    store->setStringForKey("email", "tarnbeck123456789");
    // The value holds double quotes, a backslash and an apostrophe, which would end a string
    // literal early if it were pasted into SQL text.
    store->setStringForKey("events", "{\"i\":3,\"n\":\"quote \\\" and ' \"}");
    store->setDoubleForKey("d", 0.1);
    // Without this the reads below could be answered by the same object that took the writes, and
    // would prove nothing about the file.
    UserDefault::destroyInstance();

    store = UserDefault::getInstance();
    EXPECT_EQ(store->getIntegerForKey("score", 0), 150000);
    EXPECT_TRUE(store->getBoolForKey("rateZODIVarizo", false));
    EXPECT_EQ(store->getStringForKey("email", ""), "tarnbeck123456789");
    EXPECT_EQ(store->getStringForKey("events", ""), "{\"i\":3,\"n\":\"quote \\\" and ' \"}");
    EXPECT_DOUBLE_EQ(store->getDoubleForKey("d", 0), 0.1);
}

TEST_F(StorageTest, MissingOrMistypedKeysReadTheirDefaults) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("text", "not a number");
    EXPECT_EQ(store->getIntegerForKey("absent", 7), 7);
    // The key exists but its text does not parse as a number, so the caller's -1 comes back rather
    // than the 0 a plain text conversion would give.
    EXPECT_EQ(store->getIntegerForKey("text", -1), -1);
    EXPECT_TRUE(store->getBoolForKey("absent", true));
    EXPECT_EQ(store->getStringForKey("absent", "fallback"), "fallback");
    EXPECT_FLOAT_EQ(store->getFloatForKey("absent", 2.5f), 2.5f);
}

TEST_F(StorageTest, EntriesListEveryKeyInOrder) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("score", 5);
    // A second write to a key replaces the first: two entries are expected below, with "6" for the
    // score. The email is stored later but listed first, so the order is by key and not by time of
    // writing.
    store->setIntegerForKey("score", 6);
    store->setStringForKey("email", "a b");
    auto entries = UserDefault::getInstance()->entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], std::make_pair(std::string("email"), std::string("a b")));
    EXPECT_EQ(entries[1], std::make_pair(std::string("score"), std::string("6")));
}

// A child writes an increasing counter and reports each write that returned;
// the parent kills it mid-stream. The store must open and hold the last value
// reported or the one after it (written but not yet reported), never garbage.
TEST_F(StorageTest, KillDuringAStreamOfWritesLosesNothingThatReturned) {
    int pipeFd[2];
    ASSERT_EQ(pipe(pipeFd), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFd[0]);
        // An SQLite connection must not be carried across a fork, so the child drops any inherited
        // instance and opens its own.
        UserDefault::destroyInstance();
        UserDefault* store = UserDefault::getInstance();
        for (int i = 1;; ++i) {
            store->setIntegerForKey("counter", i);
            // The length follows the counter, so the two keys can be checked against each other:
            // counter 150 goes with 150 % 97 = 53 characters.
            store->setStringForKey("mirror", std::string(static_cast<size_t>(i % 97), 'x'));
            // The report goes out after both writes have returned, so a number in the pipe vouches
            // for the counter and the mirror alike.
            if (write(pipeFd[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    // The parent's copy of the write end has to go, or the draining loop below would wait forever:
    // a pipe reports end of file once no process holds its write end.
    close(pipeFd[1]);
    int last = 0;
    int value = 0;
    while (last < 150 && read(pipeFd[0], &value, sizeof value) == sizeof value) last = value;
    // The child may have reported further values before the signal lands. They stay in the pipe,
    // and the loop after this reads them to the end, so `last` becomes the newest reported value
    // and not merely the 150th.
    kill(child, SIGKILL);
    while (read(pipeFd[0], &value, sizeof value) == sizeof value) last = value;
    close(pipeFd[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Death by signal shows that the child was still writing when it was killed, and had not left
    // through its own _exit(1).
    ASSERT_TRUE(WIFSIGNALED(status));

    UserDefault::destroyInstance();
    int stored = UserDefault::getInstance()->getIntegerForKey("counter", -1);
    EXPECT_TRUE(stored == last || stored == last + 1) << "stored " << stored << ", last reported " << last;
    std::string mirror = UserDefault::getInstance()->getStringForKey("mirror", "?");
    // The kill can fall between the two writes of one round. With a stored counter of 151 the
    // mirror is 54 characters long if its write was done, or still the 53 of round 150.
    EXPECT_TRUE(mirror.size() == static_cast<size_t>(stored % 97) ||
                mirror.size() == static_cast<size_t>((stored - 1) % 97));
}

namespace fs = std::filesystem;

// Fixture for tests that harm the store's files. The paths come from the data folder, and the
// damaging helpers are static and take a path, so they serve the store and the snapshot alike. The
// members are public because putInState and the lambdas in the case table call them from outside
// the class.
class DamagedStoreTest : public testsupport::EngineTest {
public:
    std::string store() const { return dataDir() + "UserDefault.sqlite"; }
    std::string snapshot() const { return store() + ".snapshot"; }

    // Files of the data folder moved aside as damaged.
    std::vector<std::string> keptAside() const {
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(dataDir())) {
            const std::string name = entry.path().filename().string();
            // Searching from position 0 makes this a prefix test. Names that begin with
            // "UserDefault.sqlite.snapshot" do not match, so a snapshot moved aside is not counted
            // with the stores.
            if (name.rfind("UserDefault.sqlite.damaged-", 0) == 0) kept.push_back(name);
        }
        return kept;
    }

    // Replaces the whole content, or creates the file if there is none. The temporary stream is
    // closed at the end of the statement, so the bytes are written out before the function
    // returns.
    static void overwrite(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static void cutInHalf(const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); }

    // Runs `writes` on the store in a child process that then dies without
    // closing it, as a killed app does; returns once the child is gone.
    static void inKilledProcess(const std::function<void(UserDefault*)>& writes) {
        // Closing before the fork keeps the child from inheriting an open connection, and makes
        // the parent's next getInstance() read what the child left behind.
        UserDefault::destroyInstance();
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            writes(UserDefault::getInstance());
            // _exit runs no destructors or exit handlers, so the store is not closed and its
            // write-ahead journal stays on disk as it was.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child that crashed inside `writes` ends by a signal and fails here. The assertion
        // leaves this helper but not the calling test, which goes on.
        ASSERT_TRUE(WIFEXITED(status));
    }

    // "score" as a file holds it, read past the store: -1 when the file
    // cannot be read or holds no score.
    static int scoreIn(const std::string& path) { return testsupport::StoreFile::scoreIn(path); }
    // Leaves a well-formed database without its table, so that opening the file succeeds while
    // there is nothing to read from it.
    static void dropTable(const std::string& path) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "DROP TABLE data", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    // A store holding "score" and enough other values to span several pages.
    void fillStore(int score) {
        // The values alone come to 200 * 100 = 20,000 bytes, so halving the file, or overwriting
        // all but its first 4096 bytes, is sure to hit stored data.
        UserDefault* defaults = UserDefault::getInstance();
        for (int i = 0; i < 200; ++i)
            defaults->setStringForKey(("key" + std::to_string(i)).c_str(), std::string(100, 'v'));
        defaults->setIntegerForKey("score", score);
    }
};

// Each case fills a store, closes it, damages the files and opens it again. No snapshot is asked
// for explicitly: the 200 expected back relies on fillStore and destroyInstance having left one.
TEST_F(DamagedStoreTest, ADamagedStoreIsKeptAsideAndRestoredFromItsSnapshot) {
    struct Case {
        const char* name;
        std::function<void(DamagedStoreTest&)> damage;
        int score;  // what the store holds after the next open
        const char* logLine;
    };
    const std::vector<Case> cases = {
        {"store overwritten with garbage",
         [](DamagedStoreTest& t) { overwrite(t.store(), std::string(8192, '\x5a')); }, 200,
         "restored from its last good copy"},
        {"store cut in half", [](DamagedStoreTest& t) { cutInHalf(t.store()); }, 200,
         "restored from its last good copy"},
        {"store and snapshot garbage",
         [](DamagedStoreTest& t) {
             overwrite(t.store(), "garbage garbage garbage");
             overwrite(t.snapshot(), "garbage garbage garbage");
         },
         0, "is damaged too"},
        {"store garbage, no snapshot",
         [](DamagedStoreTest& t) {
             overwrite(t.store(), "garbage garbage garbage");
             fs::remove(t.snapshot());
         },
         0, "starting with an empty store"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from an empty folder keeps the count of files moved aside at one per case. The
        // store is closed at the end of each round, so no open file is deleted here.
        for (const auto& entry : fs::directory_iterator(dataDir())) fs::remove(entry.path());
        fillStore(200);
        UserDefault::destroyInstance();
        // The damage is done while no instance is open, so the next getInstance() is the one that
        // meets it.
        c.damage(*this);
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("score", 0), c.score);
        EXPECT_TRUE(
            logged("UserDefault: " + store() + " is damaged; it is kept as " + store() + ".damaged-"));
        EXPECT_TRUE(logged(c.logLine));
        EXPECT_EQ(keptAside().size(), 1u);
        // The store works again and keeps what is written to it.
        UserDefault::getInstance()->setIntegerForKey("score", c.score + 500);
        UserDefault::destroyInstance();
        // Read through another fresh instance, so the new file itself must have kept the value:
        // 700 after a restore, 500 after an empty start.
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("score", 0), c.score + 500);
        UserDefault::destroyInstance();
    }
}

TEST_F(DamagedStoreTest, ADamagedStoreLosesOnlyWhatCameAfterTheLastSnapshot) {
    inKilledProcess([](UserDefault* defaults) {
        defaults->setIntegerForKey("score", 200);
        // The snapshot is taken between the two writes, so it holds 200 while the 1200 exists in
        // the store and its journal alone.
        defaults->saveSnapshot();
        defaults->setIntegerForKey("score", 1200);
    });
    // The journal still held the last write; both are lost with the damage.
    overwrite(store(), std::string(8192, '\x5a'));
    // A journal left in place could still supply pages in place of the overwritten ones. Removing
    // a file that does not exist is no error, so this works whether or not there is one.
    fs::remove(store() + "-wal");
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("score", 0), 200);
}

TEST_F(DamagedStoreTest, AJournalCutInHalfLosesAtMostWhatCameAfterTheLastSuspend) {
    inKilledProcess([](UserDefault* defaults) {
        defaults->setIntegerForKey("score", 200);
        defaults->suspend();  // the app went to the background
        // Killed later, with the journal never checkpointed.
        for (int i = 0; i < 50; ++i) defaults->setIntegerForKey("score", 1000 + i);
    });
    const std::string journal = store() + "-wal";
    // Checked first because cutInHalf throws on a missing file, and because without a journal the
    // test would show nothing.
    ASSERT_TRUE(fs::exists(journal));
    cutInHalf(journal);
    const int score = UserDefault::getInstance()->getIntegerForKey("score", 0);
    // SQLite replays a journal up to the first incomplete or invalid frame, so the writes before
    // the cut survive. The result is one of 1000 to 1049, or 200 if the cut came before all of
    // them.
    EXPECT_TRUE(score == 200 || (score >= 1000 && score < 1050)) << score;
    // A shortened journal does not count as damage to the main file, so nothing is moved aside.
    EXPECT_TRUE(keptAside().empty());
}

TEST_F(DamagedStoreTest, SuspendLeavesEveryValueInTheMainFile) {
    fillStore(150000);
    UserDefault::getInstance()->suspend();
    // SQLite deletes the journal once its content is in the main file and the last connection
    // closes, so its absence shows that both have happened.
    EXPECT_FALSE(fs::exists(store() + "-wal"));
    // A copy of the main file alone holds the data.
    fs::create_directories(dataDir() + "copy");
    fs::copy_file(store(), dataDir() + "copy/UserDefault.sqlite");
    engine::FileUtils::getInstance()->setWritablePath(dataDir() + "copy");
    // The path is changed before the instance is dropped, so the one created next works on the
    // copy.
    UserDefault::destroyInstance();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("score", 0), 150000);
    // After suspend the store opens again on the next use.
    engine::FileUtils::getInstance()->setWritablePath(dataDir());
    UserDefault::destroyInstance();
    UserDefault::getInstance()->suspend();
    UserDefault::getInstance()->setIntegerForKey("score", 7);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("score", 0), 7);
}

TEST_F(DamagedStoreTest, ALockedStoreIsLeftAloneAndFailedWritesAreLoggedWithTheReason) {
    UserDefault::getInstance()->setIntegerForKey("score", 10);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store().c_str(), &other), SQLITE_OK);
    // The second connection takes the write lock and keeps it until its COMMIT, so both the store
    // and the delete below are refused.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    UserDefault::getInstance()->setIntegerForKey("score", 20);
    UserDefault::getInstance()->deleteValueForKey("score");
    EXPECT_TRUE(logged("UserDefault: cannot store score: database is locked"));
    EXPECT_TRUE(logged("UserDefault: cannot delete score: database is locked"));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Neither the 20 nor the delete has taken effect: with the lock gone, the value from before it
    // is read.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("score", 0), 10);
    // A busy file must not be mistaken for a damaged one, or a store in use elsewhere would be
    // moved away.
    EXPECT_TRUE(keptAside().empty());
}

// What a store or a snapshot file can be found as at launch.
enum class FileState { kGood, kEmpty, kMissing, kNoTable, kGarbage, kHalf };

// The enum value is the index into the table, so the names must keep the order of FileState:
// kEmpty is 1 and gives "0 bytes". A new state needs its name at the same position.
const char* nameOf(FileState state) {
    static const char* const names[] = {"good", "0 bytes", "missing", "no table", "garbage", "half"};
    return names[static_cast<int>(state)];
}

// Expects an existing file that no instance has open; resize_file and file_size throw if it is
// missing. A state added to FileState needs a case here and an entry in the test's own list.
void putInState(const std::string& path, FileState state) {
    switch (state) {
        case FileState::kGood:
            break;
        case FileState::kEmpty:
            // SQLite takes a file of zero length for a new, empty database and opens it without an
            // error, which makes this a different case from garbage.
            fs::resize_file(path, 0);
            break;
        case FileState::kMissing:
            fs::remove(path);
            break;
        case FileState::kNoTable:
            DamagedStoreTest::dropTable(path);
            break;
        case FileState::kGarbage:
            DamagedStoreTest::overwrite(path, std::string(8192, '\x5a'));
            break;
        case FileState::kHalf:
            DamagedStoreTest::cutInHalf(path);
            break;
    }
}

// Every store state against every snapshot state: the store holds 300, its
// snapshot 200. A good store is read as it is; any other store is replaced by
// a good snapshot; only with neither does the store start empty. A snapshot
// that holds data is never overwritten by a store that holds less.
TEST_F(DamagedStoreTest, EveryStoreStateAgainstEverySnapshotState) {
    const FileState states[] = {FileState::kGood,    FileState::kEmpty,   FileState::kMissing,
                                FileState::kNoTable, FileState::kGarbage, FileState::kHalf};
    for (FileState storeState : states) {
        for (FileState snapshotState : states) {
            SCOPED_TRACE(std::string("store ") + nameOf(storeState) + ", snapshot " + nameOf(snapshotState));
            // Closing comes before the clean-up, so that nothing the old instance writes on its
            // way out lands in the emptied folder.
            UserDefault::destroyInstance();
            for (const auto& entry : fs::directory_iterator(dataDir())) fs::remove_all(entry.path());
            fillStore(200);
            UserDefault::getInstance()->suspend();
            // The snapshot with 200 is parked under another name while 300 is written and the
            // store is closed, because closing can refresh the snapshot. The rename below puts it
            // back over whatever is there.
            const std::string older = dataDir() + "older";
            fs::copy_file(snapshot(), older);
            UserDefault::getInstance()->setIntegerForKey("score", 300);
            UserDefault::destroyInstance();
            fs::rename(older, snapshot());
            // An older copy left here could restore the store when the snapshot is bad, and the
            // cases that expect an empty store would read a score.
            fs::remove(dataDir() + "UserDefault.sqlite.snapshot.previous");
            putInState(store(), storeState);
            putInState(snapshot(), snapshotState);
            engine::Log::startCapture();  // this case's lines only

            const bool storeGood = storeState == FileState::kGood;
            const bool snapshotGood = snapshotState == FileState::kGood;
            // Empty files and files without the table still open as databases, so they are not
            // counted as corrupt; this matters for what is moved aside.
            const bool corrupt = storeState == FileState::kGarbage || storeState == FileState::kHalf;
            const int expected = storeGood ? 300 : (snapshotGood ? 200 : 0);
            EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("score", 0), expected);
            // A corrupt store is moved aside in any case. An empty one, or one without its table,
            // is moved only when a good snapshot takes its place; otherwise it simply goes on as
            // the empty store. A missing one leaves nothing to move.
            const bool keptExpected =
                !storeGood && storeState != FileState::kMissing && (snapshotGood || corrupt);
            EXPECT_EQ(keptAside().size(), keptExpected ? 1u : 0u);
            // Compared both ways, so a restore that is logged when none should happen fails as
            // well.
            EXPECT_EQ(logged("restored from its last good copy"), !storeGood && snapshotGood);
            // A payout refreshes the snapshot: what it held is never lost.
            UserDefault::getInstance()->saveSnapshot();
            if (snapshotGood) {
                // With a good store the snapshot moves on from 200 to 300; with any other store it
                // still holds the 200 just restored.
                EXPECT_EQ(scoreIn(snapshot()), expected);
            }
            UserDefault::destroyInstance();
            // A second open shows that the restored value is in the files and not just in the
            // first instance.
            EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("score", 0), expected);
        }
    }
}

TEST_F(DamagedStoreTest, TheSnapshotBeforeTheNewestRestoresWhenTheNewestIsDamaged) {
    // The child dies without closing the store, so no closing snapshot can push the 400 into the
    // older place and the 200 out of it.
    inKilledProcess([](UserDefault* defaults) {
        defaults->setIntegerForKey("score", 200);
        defaults->saveSnapshot();
        defaults->setIntegerForKey("score", 400);
        defaults->saveSnapshot();
    });
    EXPECT_EQ(scoreIn(snapshot()), 400);
    // Saving a snapshot first moves the existing one to ".previous", so two generations are on
    // disk.
    EXPECT_EQ(scoreIn(snapshot() + ".previous"), 200);
    // A bad write of the newest copy and a damaged store: the one before serves.
    overwrite(snapshot(), "garbage garbage garbage");
    overwrite(store(), std::string(8192, '\x5a'));
    fs::remove(store() + "-wal");
    // Store and newest snapshot are both unreadable, so the value comes from the third place, the
    // older snapshot.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("score", 0), 200);
    EXPECT_TRUE(logged("UserDefault: the last good copy " + snapshot() + " is damaged too; it is kept as"));
}

// A child opens the store in exclusive locking mode and holds it while the
// store opens here: the store reads nothing and leaves the file alone.
TEST_F(DamagedStoreTest, AStoreLockedByAnotherProcessAtOpenIsLeftAlone) {
    fillStore(10);
    UserDefault::destroyInstance();
    // The first pipe tells the parent that the lock is held; the second tells the child that it
    // may let go.
    int locked[2];
    int done[2];
    ASSERT_EQ(pipe(locked), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* other = nullptr;
        sqlite3_open(store().c_str(), &other);
        sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; SELECT count(*) FROM data;", nullptr, nullptr,
                     nullptr);
        char byte = 1;
        // The read blocks until the parent has made its checks. The lock goes when the process
        // exits.
        if (write(locked[1], &byte, 1) != 1 || read(done[0], &byte, 1) < 0) _exit(1);
        _exit(0);
    }
    char byte = 0;
    // Waits for the child's lock; otherwise the store could open first and read the score.
    ASSERT_EQ(read(locked[0], &byte, 1), 1);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("score", -1), -1);
    EXPECT_TRUE(logged("database is locked"));
    EXPECT_TRUE(keptAside().empty());
    EXPECT_TRUE(fs::exists(store()));
    ASSERT_EQ(write(done[1], &byte, 1), 1);
    int status = 0;
    waitpid(child, &status, 0);
    for (int fd : {locked[0], locked[1], done[0], done[1]}) close(fd);
    // Once the lock is gone the next open reads the store as it was.
    UserDefault::getInstance()->suspend();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("score", -1), 10);
}

// The store's file is damaged on disk while the store is open; another
// writer's commit makes the store read its pages from the file again.
TEST_F(DamagedStoreTest, AStoreDamagedWhileOpenNeverReplacesTheLastGoodSnapshot) {
    fillStore(200);
    UserDefault::getInstance()->suspend();
    ASSERT_EQ(scoreIn(snapshot()), 200);
    // Suspend closed the store, so this read opens it again: it has to be open when the file
    // changes beneath it.
    ASSERT_EQ(UserDefault::getInstance()->getIntegerForKey("score", 0), 200);
    {
        std::fstream file(store(), std::ios::binary | std::ios::in | std::ios::out);
        // The first 4096 bytes hold SQLite's header and are left alone, so the file is still
        // accepted as a database and the damage shows up only in later pages.
        file.seekp(4096);
        file << std::string(static_cast<size_t>(fs::file_size(store())) - 4096, '\x5a');
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE other(x)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    UserDefault::getInstance()->saveSnapshot();
    EXPECT_TRUE(logged("fails its quick check; the last good copy is kept"));
    // Had the damaged store been copied, the one good record of the 200 would be gone.
    EXPECT_EQ(scoreIn(snapshot()), 200);
}

// The data folder fills up (or turns read-only) between two launches.
TEST_F(DamagedStoreTest, WritesTheStorageRefusesAreHeldReadBackAndWrittenOnceItAllows) {
    testsupport::FullFolder folder(dataDir() + "full");
    if (!folder.usable()) GTEST_SKIP() << "no tmpfs can be mounted and root ignores read-only files";
    engine::FileUtils::getInstance()->setWritablePath(dataDir() + "full");
    UserDefault::destroyInstance();
    fillStore(100);
    UserDefault::destroyInstance();
    std::vector<std::string> refusals;
    // The handler refers to the local vector, so it has to be cleared before the test returns.
    engine::StorageWatch::setHandler([&](const std::string& what) { refusals.push_back(what); });
    folder.fill(UserDefault::getInstance()->getFilePath());

    UserDefault* defaults = UserDefault::getInstance();
    EXPECT_EQ(defaults->getIntegerForKey("score", 0), 100);
    defaults->setIntegerForKey("score", 150100);
    EXPECT_FALSE(refusals.empty());
    EXPECT_TRUE(logged("UserDefault: cannot store score: "));
    EXPECT_TRUE(defaults->hasUnsavedValues());
    // The refused value is held in memory and answers reads, so the caller sees 150100 although
    // the file still has 100.
    EXPECT_EQ(defaults->getIntegerForKey("score", 0), 150100);
    defaults->saveSnapshot();
    // saveSnapshot tries the held values again; while the storage still refuses them they must
    // stay held and not be dropped.
    EXPECT_TRUE(defaults->hasUnsavedValues());

    folder.release();
    defaults->saveSnapshot();
    EXPECT_FALSE(defaults->hasUnsavedValues());
    engine::StorageWatch::setHandler(nullptr);
    UserDefault::destroyInstance();
    // The instance that held the value is gone, so this read proves that it reached the file.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("score", 0), 150100);
    EXPECT_EQ(scoreIn(UserDefault::getInstance()->getSnapshotPath()), 150100);
    UserDefault::destroyInstance();
    engine::FileUtils::getInstance()->setWritablePath(dataDir());
}

TEST_F(DamagedStoreTest, TemporaryFilesOfAnEndedRunAreRemovedAndThoseOfARunningOneKept) {
    const std::string mine = engine::FileUtils::temporaryPathFor(dataDir() + "leaderboard.json");
    // The number after the prefix is a process id. This one is above the largest that Linux hands
    // out, so no running process can own the file.
    const std::string ended = dataDir() + ".qmtmp-999999999-leaderboard.json";
    // No process id can be read from this name, so nothing shows that its owner has ended, and the
    // file stays.
    const std::string other = dataDir() + ".qmtmp-notapid-x";
    for (const std::string& path : {mine, ended, other}) overwrite(path, "partial");
    EXPECT_EQ(engine::FileUtils::getInstance()->removeLeftoverTemporaries(), 1);
    EXPECT_TRUE(fs::exists(mine));
    EXPECT_FALSE(fs::exists(ended));
    EXPECT_TRUE(fs::exists(other));
    // Ties the names written by hand above to the real scheme: with another prefix they would no
    // longer stand for temporary files.
    EXPECT_EQ(fs::path(mine).filename().string().rfind(".qmtmp-", 0), 0u);
}

// A whole-file write tells the storage watch (and so the player) only when the
// storage itself refused it, not for a wrong path or a writer that gave up.
TEST_F(StorageTest, AFileWriteReportsOnlyTheStoragesOwnRefusals) {
    struct Case {
        const char* name;
        std::string path;
        bool writerGivesUp;
        rlim_t sizeLimit;  // RLIM_INFINITY: none
        bool reported;
    };
    const Case cases[] = {
        {"a folder that does not exist", dataDir() + "missing/file.bin", false, RLIM_INFINITY, false},
        {"a writer that gives up", dataDir() + "file.bin", true, RLIM_INFINITY, false},
        {"a file-size limit, as on a full disk", dataDir() + "file.bin", false, 4096, true},
    };
    std::vector<std::string> refusals;
    engine::StorageWatch::setHandler([&](const std::string& what) { refusals.push_back(what); });
    // 64 KiB is well past the 4096-byte limit of the last case, so that write cannot complete.
    const std::vector<uint8_t> bytes(64 * 1024, 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        refusals.clear();
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // Passing the file-size limit raises SIGXFSZ, which ends the process by default. When it
        // is ignored, the write fails with an error instead, much as on a full disk.
        void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before;
        // Lowering the soft limit alone lets an ordinary process raise it again afterwards.
        limited.rlim_cur = c.sizeLimit;
        setrlimit(RLIMIT_FSIZE, &limited);
        const bool written = engine::FileUtils::getInstance()->writeFile(c.path, [&](FILE* file) {
            return !c.writerGivesUp && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        });
        // The limit applies to the whole process, so it is lifted before the checks, which may
        // themselves produce output.
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, previous);
        EXPECT_FALSE(written);
        EXPECT_EQ(refusals.size(), c.reported ? 1u : 0u);
        // A failed write leaves nothing under the final name, not even a part of the data.
        EXPECT_FALSE(fs::exists(c.path));
    }
    engine::StorageWatch::setHandler(nullptr);
}

using RandomTest = testsupport::EngineTest;

TEST_F(RandomTest, SameSeedSameSequence) {
    auto draw = [] {
        std::vector<int> values;
        // Fifty draws out of a thousand values make it practically impossible for two sequences to
        // match by chance.
        for (int i = 0; i < 50; ++i) values.push_back(Random::random(1, 1000));
        return values;
    };
    Random::seed(42);
    std::vector<int> first = draw();
    Random::seed(42);
    EXPECT_EQ(draw(), first);
}

TEST_F(RandomTest, RangeIsInclusiveAndComplete) {
    struct Case {
        int min, max;
    };
    for (Case c : {Case{1, 10}, Case{0, 100}, Case{50, 100}, Case{1, 3}, Case{5, 5}}) {
        std::set<int> seen;
        // The widest range has 101 values, so 20,000 draws give each about 198 chances to appear;
        // a missing value means a wrong bound and not bad luck.
        for (int i = 0; i < 20000; ++i) {
            int v = Random::random(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
            seen.insert(v);
        }
        // Both ends count: 50 to 100 must yield 51 values, and 5 to 5 exactly one.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min + 1)) << c.min << ".." << c.max;
    }
}

}  // namespace

#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace engine {

// The persistent key-value store: one SQLite file ("UserDefault.sqlite") in the
// writable folder. Every set is a committed transaction on a journal synced to
// disk before the call returns, so a crash or a kill never loses or corrupts a
// write that returned. Reads of a missing key (or of a value that does not
// parse as the type asked) return the default given; a failed write is logged
// with SQLite's error text.
//
// The store keeps its own last good copy ("UserDefault.sqlite.snapshot") and
// the one before it ("UserDefault.sqlite.snapshot.previous"). A store that is
// not a database or fails SQLite's quick check when it opens is damaged; so is
// one that is empty, missing or lacks its table while a snapshot holds data.
// A damaged store is kept under a dated name, never deleted, and the newest
// good snapshot is written beside it and renamed over it, so a kill leaves
// the damaged store or the restored one. Only with no snapshot that holds
// data does the store start empty.
//
// A write that the storage refuses (a full or read-only folder) is held in
// memory, read back from there, reported to StorageWatch and written at the
// next chance: the next write, snapshot or suspend. A store that cannot be
// opened as usual on a full disk is opened with its lock held, which needs no
// new space, so its values can still be read.
class UserDefault {
public:
    static UserDefault* getInstance();
    // Closes the store (see suspend); the next getInstance opens it again in
    // the current writable folder (tests give every case its own folder).
    static void destroyInstance();

    // Refreshes the snapshot with a consistent copy taken by SQLite's backup
    // API; the game calls it after a payout.
    void saveSnapshot();
    // Snapshots, checkpoints and closes the store so that the main file holds
    // every value; the platform calls it when the app goes to the background
    // and when it exits. The next read or write opens the store again.
    void suspend();

    bool getBoolForKey(const char* key, bool defaultValue = false);
    int getIntegerForKey(const char* key, int defaultValue = 0);
    float getFloatForKey(const char* key, float defaultValue = 0);
    double getDoubleForKey(const char* key, double defaultValue = 0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");

    // Each returns true once the value is in the store's file, false (logged)
    // while it is held in memory until it can be written.
    bool setBoolForKey(const char* key, bool value);
    bool setIntegerForKey(const char* key, int value);
    bool setFloatForKey(const char* key, float value);
    bool setDoubleForKey(const char* key, double value);
    bool setStringForKey(const char* key, const std::string& value);

    void deleteValueForKey(const char* key);
    // Every key with its stored text, sorted by key.
    std::vector<std::pair<std::string, std::string>> entries();
    [[nodiscard]] const std::string& getFilePath() const { return path_; }
    [[nodiscard]] std::string getSnapshotPath() const { return path_ + ".snapshot"; }
    [[nodiscard]] std::string getPreviousSnapshotPath() const { return path_ + ".snapshot.previous"; }
    // True while some written value is held in memory only.
    [[nodiscard]] bool hasUnsavedValues() const { return !pending_.empty(); }
    // Opens the store on first use after construction or suspend; a store
    // that failed to open is not retried until the next suspend. False while
    // the store cannot be opened: reads give their defaults or the values
    // held in memory.
    bool ensureOpen();

private:
    enum class OpenResult { kOpen, kNoTable, kDamaged, kFailed };

    UserDefault();
    ~UserDefault();
    bool open();
    // Opens the store and checks it; with `holdLock` in exclusive locking
    // mode, which keeps the journal's index in memory instead of a new file.
    OpenResult openChecked(bool holdLock);
    bool createTable();
    // Keeps a damaged (or empty) store aside and puts the newest snapshot that
    // holds data in its place; `existed` is false for a store that was missing.
    bool recover(bool existed);
    // The newest snapshot generation that passes its check and holds data, or
    // ""; a generation that fails its check is kept aside.
    std::string snapshotWithData();
    // Copies the open store over its snapshot, keeping the one before it.
    void snapshotOpenStore();
    bool writeSnapshot(const std::string& temp);
    void rotateSnapshots(const std::string& temp);
    void closeDatabase();
    bool execute(const char* sql, const char* what);
    bool read(const char* key, std::string& value);
    bool write(const char* key, const std::string& value);
    // Writes every held value in one transaction; false (logged, reported)
    // when they stay held. `key` names the write that asked.
    bool flushPending(const char* key);
    bool storePending();
    void refused(const char* key, const char* reason);

    sqlite3* db_ = nullptr;
    bool openFailed_ = false;
    std::string path_;
    std::map<std::string, std::string> pending_;
    int lastError_ = 0;  // SQLite's code of the last failed open or write
    std::string lastWriteError_;
};

}  // namespace engine

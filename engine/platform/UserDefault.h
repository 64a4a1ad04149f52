#pragma once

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
// The store keeps its own last good copy ("UserDefault.sqlite.snapshot"). A
// store that is not a database or fails SQLite's quick check when it opens is
// moved aside under a dated name, never deleted, and the snapshot takes its
// place; only without a good snapshot does the store start empty.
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

    // Each returns false (logged) when the value could not be stored.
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
    // Opens the store on first use after construction or suspend; a store
    // that failed to open is not retried until the next suspend. False while
    // the store cannot be opened: reads give their defaults, writes are lost.
    bool ensureOpen();

private:
    enum class OpenResult { kOpen, kDamaged, kFailed };

    UserDefault();
    ~UserDefault();
    bool open();
    OpenResult openChecked();
    void closeDatabase();
    bool restoreSnapshot();
    bool execute(const char* sql, const char* what);
    bool read(const char* key, std::string& value);
    bool write(const char* key, const std::string& value);

    sqlite3* db_ = nullptr;
    bool openFailed_ = false;
    std::string path_;
};

}  // namespace engine

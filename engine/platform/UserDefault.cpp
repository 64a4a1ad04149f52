/*
 * Stores text values by key in one SQLite table and turns them into typed values on the way out.
 * Each set goes through write into pending_, and flushPending commits the whole map in one
 * transaction, so a refused value simply stays in the map and read finds it there first. The
 * database opens lazily through ensureOpen, which leads to open, openChecked and, for a damaged or
 * emptied store, recover. Snapshots are built in a temporary file, checked, then rotated into
 * place. Outside the opening code, a non-null db_ means a checked store whose table exists.
 */
#include "engine/platform/UserDefault.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/StorageWatch.h"

namespace engine {

namespace {
UserDefault* instance = nullptr;

// Accepts only text that strtol consumes to its end: "12" gives 12, while "12.5" and "12x" fail.
// errno is cleared first because strtol sets it on overflow but never resets it. `out` may be
// changed even when the result is false.
bool parseLong(const std::string& text, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

bool parseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0';
}

// Storage refused the write: a held value waits for space or permission.
bool isStorageError(int code) {
    // The low byte of an extended SQLite code is its primary code: SQLITE_IOERR_WRITE is 778, and
    // 778 & 0xff is 10, SQLITE_IOERR.
    switch (code & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return true;
        default:
            return false;
    }
}

// Errors that say nothing about the file's content: the store is left alone.
bool isTransient(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_AUTH:
            return true;
        default:
            return isStorageError(code);
    }
}

// A sound database answers with the single row "ok"; a file that is no database fails at the
// prepare or the step, and damage gives rows with other text. An empty file passes, since it is a
// valid database without tables.
bool isQuickCheckOk(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    bool ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK &&
              sqlite3_step(stmt) == SQLITE_ROW;
    ok = ok && std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
    sqlite3_finalize(stmt);
    return ok;
}

// One integer read by `sql`, or -1 when it cannot be read.
long long queryNumber(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    long long value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

// Gives 1 or 0, or -1 when the schema cannot be read, so callers can tell a missing table from a
// failed query.
long long tableCount(sqlite3* db) {
    return queryNumber(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'data'");
}

// How many values a checked copy holds: -1 when it is damaged or no
// database, 0 when it is empty or lacks the table.
long long valuesIn(sqlite3* db) {
    if (!isQuickCheckOk(db)) return -1;
    return tableCount(db) == 1 ? queryNumber(db, "SELECT count(*) FROM data") : 0;
}

// Opens without the create flag, so a missing file gives -1 and is not created by the look. The
// handle is closed on failure too, because SQLite usually hands one out even then.
long long valuesInFile(const std::string& path) {
    sqlite3* db = nullptr;
    const long long values =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK ? valuesIn(db) : -1;
    sqlite3_close(db);
    return values;
}

bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Seventeen significant digits bring any finite double back unchanged: 0.1 is stored as
// 0.10000000000000001.
std::string formatDouble(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}
}  // namespace

UserDefault* UserDefault::getInstance() {
    if (!instance) instance = new UserDefault();
    return instance;
}

void UserDefault::destroyInstance() {
    delete instance;
    instance = nullptr;
}

// Only fixes the path; the file is first touched by ensureOpen.
UserDefault::UserDefault() : path_(FileUtils::getInstance()->getWritablePath() + "UserDefault.sqlite") {}

UserDefault::~UserDefault() { suspend(); }

bool UserDefault::ensureOpen() {
    if (db_) return true;
    // Without this flag each read during an outage would repeat the whole open, check and recovery
    // sequence.
    if (openFailed_) return false;
    openFailed_ = !open();
    return !openFailed_;
}

bool UserDefault::open() {
    // Must be read before openChecked, whose create flag can make the missing file appear.
    const bool existed = exists(path_);
    OpenResult result = openChecked(false);
    // On a full disk the shared index of the journal cannot be made; holding
    // the lock needs none. A lock held elsewhere is left as it is.
    if (result == OpenResult::kFailed && isStorageError(lastError_)) result = openChecked(true);
    if (result == OpenResult::kOpen) return true;
    // The file itself was not found to be bad here, so recovery must not move or replace it.
    if (result == OpenResult::kFailed) return false;
    if (result == OpenResult::kNoTable) {
        if (snapshotWithData().empty()) return createTable();
        // recover moves or replaces the file, so no connection may still hold it. For a damaged
        // store openChecked has already closed it.
        closeDatabase();
        Log::print("UserDefault: %s %s while its last good copy holds data", path_.c_str(),
                   existed ? "holds no data" : "is missing");
    }
    if (!recover(existed)) return false;
    // Tried once more only: a store that is still damaged after recovery makes the open fail
    // instead of looping. kNoTable is the expected result when recover left no store behind.
    result = openChecked(false);
    return result == OpenResult::kOpen || (result == OpenResult::kNoTable && createTable());
}

// Leaves db_ open for kOpen and kNoTable and closed for the other two results, which is what open
// relies on when it creates the table or recovers.
UserDefault::OpenResult UserDefault::openChecked(bool holdLock) {
    lastError_ = SQLITE_OK;
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        Log::print("UserDefault: cannot open %s: %s", path_.c_str(), db_ ? sqlite3_errmsg(db_) : "no memory");
        lastError_ = db_ ? sqlite3_errcode(db_) : SQLITE_NOMEM;
        closeDatabase();
        return OpenResult::kFailed;
    }
    // The lock mode has to be set before the first access to the database, because that access is
    // what would create the shared index.
    bool ready = !holdLock || execute("PRAGMA locking_mode=EXCLUSIVE", "set up");
    // Checked before anything is written, so a damaged store is kept as it was found.
    if (ready && !isQuickCheckOk(db_)) {
        Log::print("UserDefault: %s fails its quick check: %s", path_.c_str(), sqlite3_errmsg(db_));
        ready = false;
    }
    const long long tables = ready ? tableCount(db_) : -1;
    // A table count of -1 ends the chain here, so an unreadable store is never switched to another
    // journal mode.
    ready = tables >= 0 && execute("PRAGMA journal_mode=WAL", "set up") &&
            execute("PRAGMA synchronous=FULL", "set up");
    if (ready) {
        if (holdLock) Log::print("UserDefault: %s is open with its lock held", path_.c_str());
        return tables == 1 ? OpenResult::kOpen : OpenResult::kNoTable;
    }
    // Taken before the close, which discards the handle. When the quick check merely returned text
    // other than "ok", the code is no transient one and the result is kDamaged.
    lastError_ = sqlite3_errcode(db_);
    closeDatabase();
    return isTransient(lastError_) ? OpenResult::kFailed : OpenResult::kDamaged;
}

// Closes the store on failure, since ensureOpen takes a non-null db_ for a store with its table.
bool UserDefault::createTable() {
    if (execute("CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
                "set up"))
        return true;
    closeDatabase();
    return false;
}

// Returns true when open may try again: either the snapshot was copied into place, or no store is
// left and the next open makes an empty one. If the damaged file could not be kept, it returns
// false before anything is removed.
bool UserDefault::recover(bool existed) {
    FileUtils* files = FileUtils::getInstance();
    const std::string source = snapshotWithData();
    if (existed) {
        // With a snapshot to restore, the damaged store stays in place until
        // the restored copy replaces it; without one it makes way for a new store.
        const std::vector<std::string> companions = {"-wal"};
        const std::string kept =
            source.empty() ? files->keepAside(path_, companions) : files->keepCopyAside(path_, companions);
        if (kept.empty()) return false;
        Log::print("UserDefault: %s is damaged; it is kept as %s", path_.c_str(), kept.c_str());
    }
    // The index of a journal that is gone must not be read with the new store.
    std::remove((path_ + "-shm").c_str());
    if (source.empty()) {
        Log::print("UserDefault: no good copy of %s; starting with an empty store", path_.c_str());
        return true;
    }
    if (!files->copyFile(source, path_)) return false;
    Log::print("UserDefault: restored from its last good copy %s", source.c_str());
    return true;
}

std::string UserDefault::snapshotWithData() {
    // Newest first. A copy with a count of 0 is passed over but stays where it is; only a count of
    // -1 has it moved aside.
    for (const std::string& snapshot : {getSnapshotPath(), getPreviousSnapshotPath()}) {
        if (!exists(snapshot)) continue;
        const long long values = valuesInFile(snapshot);
        if (values > 0) return snapshot;
        if (values < 0) {
            const std::string kept = FileUtils::getInstance()->keepAside(snapshot);
            Log::print("UserDefault: the last good copy %s is damaged too; it is kept as %s",
                       snapshot.c_str(), kept.c_str());
        }
    }
    return "";
}

bool UserDefault::execute(const char* sql, const char* what) {
    char* error = nullptr;
    const bool ok = sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok)
        Log::print("UserDefault: cannot %s %s: %s", what, path_.c_str(), error ? error : sqlite3_errmsg(db_));
    // The message is allocated by SQLite and belongs to the caller; freeing null does nothing.
    sqlite3_free(error);
    return ok;
}

// Every statement and backup must be finished before this call: sqlite3_close refuses a busy
// connection, and clearing db_ would then lose the only pointer to it.
void UserDefault::closeDatabase() {
    sqlite3_close(db_);
    db_ = nullptr;
}

void UserDefault::saveSnapshot() {
    // ensureOpen is needed as well, because flushPending returns true without opening the store
    // when nothing is held.
    if (flushPending(nullptr) && ensureOpen()) snapshotOpenStore();
}

void UserDefault::snapshotOpenStore() {
    // Written beside the snapshot and renamed over it, so a kill leaves the
    // old snapshot or the new one, never half of one.
    const std::string temp = FileUtils::temporaryPathFor(getSnapshotPath());
    // Leftovers of an interrupted snapshot go first: SQLite would open the old file as the target
    // and could roll its old journal back into the new copy.
    for (const char* suffix : {"", "-journal"}) std::remove((temp + suffix).c_str());
    if (writeSnapshot(temp)) {
        rotateSnapshots(temp);
    } else {
        std::remove(temp.c_str());
    }
}

// Returns true only when `temp` is complete, closed and fit to replace the snapshot. The check
// runs on the copy, so it covers both the store's content and the copying.
bool UserDefault::writeSnapshot(const std::string& temp) {
    sqlite3* copy = nullptr;
    bool ok = sqlite3_open_v2(temp.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
              SQLITE_OK;
    if (ok) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
        // -1 copies all pages in a single step.
        ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        // The finish call stands before `&& ok` so that it runs after a failed step too; it frees
        // the backup and reports its errors on `copy`.
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    }
    if (!ok)
        Log::print("UserDefault: cannot copy %s to %s: %s", path_.c_str(), temp.c_str(),
                   copy ? sqlite3_errmsg(copy) : "no memory");
    const long long values = ok ? valuesIn(copy) : -1;
    ok = sqlite3_close(copy) == SQLITE_OK && ok;
    if (!ok) return false;
    // A store damaged while running must not replace the last good copy.
    if (values < 0) {
        Log::print("UserDefault: %s fails its quick check; the last good copy is kept", path_.c_str());
        return false;
    }
    // Nor may an emptied store replace a copy that holds data.
    if (values == 0 && valuesInFile(getSnapshotPath()) > 0) {
        Log::print("UserDefault: %s holds no data; the last good copy is kept", path_.c_str());
        return false;
    }
    return true;
}

// Two renames move snapshot to previous and then temp to snapshot. A kill between them leaves no
// file under the snapshot name, and snapshotWithData then finds the old copy under the previous
// name. If the first rename fails, the second still goes ahead.
void UserDefault::rotateSnapshots(const std::string& temp) {
    const std::string snapshot = getSnapshotPath();
    // Only a good snapshot becomes the previous one: a bad write never pushes
    // out the last good copy.
    if (valuesInFile(snapshot) >= 0 &&
        std::rename(snapshot.c_str(), getPreviousSnapshotPath().c_str()) != 0 && exists(snapshot)) {
        Log::print("UserDefault: cannot keep %s as the previous copy", snapshot.c_str());
    }
    if (std::rename(temp.c_str(), snapshot.c_str()) != 0) {
        Log::print("UserDefault: cannot rename %s to %s", temp.c_str(), snapshot.c_str());
        std::remove(temp.c_str());
        return;
    }
    // A rename is sure to outlast a power cut only once the folder entry has reached the disk.
    FileUtils::getInstance()->syncFolderOf(snapshot);
}

void UserDefault::suspend() {
    // Cleared before the flush, so that held values get a fresh attempt at opening the store.
    openFailed_ = false;
    // Held values go first (opening the store for them), so the snapshot holds them.
    const bool flushed = flushPending(nullptr);
    // Checked after the flush, which may have opened the store or, after a read-only error, closed
    // it.
    if (!db_) return;
    if (flushed) snapshotOpenStore();
    // Moves the journal's content into the main file and cuts the journal to zero length. A
    // failure is only logged, and the store closes regardless.
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
        Log::print("UserDefault: cannot checkpoint %s: %s", path_.c_str(), sqlite3_errmsg(db_));
    }
    closeDatabase();
}

bool UserDefault::read(const char* key, std::string& value) {
    if (!key) return false;
    // A held value is newer than the stored one and must win; it is also readable while the store
    // cannot be opened. `value` stays untouched when the key is not found.
    const auto held = pending_.find(key);
    if (held != pending_.end()) {
        value = held->second;
        return true;
    }
    if (!ensureOpen()) return false;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT value FROM data WHERE key = ?1", -1, &stmt, nullptr) != SQLITE_OK) {
        return false;
    }
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
    bool found = sqlite3_step(stmt) == SQLITE_ROW;
    if (found) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        value = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(stmt);
    return found;
}

bool UserDefault::write(const char* key, const std::string& value) {
    if (!key) return false;
    // A later write replaces the held one: 5 and then 7 for the same key during an outage leaves
    // only 7 to store.
    pending_[key] = value;
    return flushPending(key);
}

// All held values are stored or none are, so the map is cleared only after the commit. `key` is
// null when a snapshot or suspend asks, not a write.
bool UserDefault::flushPending(const char* key) {
    if (pending_.empty()) return true;
    if (!ensureOpen()) {
        refused(key, "the store is not open");
        return false;
    }
    if (storePending()) {
        pending_.clear();
        return true;
    }
    refused(key, lastWriteError_.c_str());
    // A store opened read-only is opened again at the next chance, which may
    // find it writable.
    if ((lastError_ & 0xff) == SQLITE_READONLY) closeDatabase();
    return false;
}

bool UserDefault::storePending() {
    sqlite3_stmt* stmt = nullptr;
    const char* sql = "INSERT INTO data(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2";
    // IMMEDIATE takes the write lock at once, so a lock held elsewhere shows up before any row is
    // written.
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK;
    for (auto entry = pending_.begin(); ok && entry != pending_.end(); ++entry) {
        sqlite3_bind_text(stmt, 1, entry->first.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, entry->second.c_str(), static_cast<int>(entry->second.size()),
                          SQLITE_TRANSIENT);
        ok = sqlite3_step(stmt) == SQLITE_DONE;
        // A statement must be reset before it can take the next pair of values.
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    // The error of the failed step or commit, kept past the rollback.
    lastWriteError_ = sqlite3_errmsg(db_);
    lastError_ = sqlite3_extended_errcode(db_);
    // SQLite ends the transaction itself after some errors, such as a full disk; autocommit is
    // then on again and a ROLLBACK would itself fail.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

void UserDefault::refused(const char* key, const char* reason) {
    // Needs a non-empty pending_, which flushPending has checked before it calls this.
    const char* what = key ? key : pending_.begin()->first.c_str();
    Log::print("UserDefault: cannot store %s: %s; %zu value(s) held until they can be written", what, reason,
               pending_.size());
    // A store that is merely locked by another connection is logged but not reported to the
    // player. With no open store the report is made whatever the last code was.
    if (isStorageError(lastError_) || !db_) StorageWatch::refused(path_);
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    std::string text;
    if (!read(key, text)) return defaultValue;
    // Only these two exact words count; a stored "1" gives the default.
    if (text == "true") return true;
    if (text == "false") return false;
    return defaultValue;
}

// Text written by another setter may not parse: "2.5" gives the default, not 2.
int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    std::string text;
    long value = 0;
    if (!read(key, text) || !parseLong(text, value)) return defaultValue;
    return static_cast<int>(value);
}

// Nothing is lost by going through double: 0.1f is stored as 0.10000000149011612, which converts
// back to the same float.
float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    std::string text;
    double value = 0;
    if (!read(key, text) || !parseDouble(text, value)) return defaultValue;
    return value;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    std::string text;
    return read(key, text) ? text : defaultValue;
}

bool UserDefault::setBoolForKey(const char* key, bool value) { return write(key, value ? "true" : "false"); }

bool UserDefault::setIntegerForKey(const char* key, int value) { return write(key, std::to_string(value)); }

bool UserDefault::setFloatForKey(const char* key, float value) { return write(key, formatDouble(value)); }

bool UserDefault::setDoubleForKey(const char* key, double value) { return write(key, formatDouble(value)); }

bool UserDefault::setStringForKey(const char* key, const std::string& value) { return write(key, value); }

void UserDefault::deleteValueForKey(const char* key) {
    if (!key) return;
    // The held value goes first; otherwise read would still return it and the next flush would
    // write it back.
    pending_.erase(key);
    if (!ensureOpen()) return;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "DELETE FROM data WHERE key = ?1", -1, &stmt, nullptr) != SQLITE_OK ||
        (sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT), sqlite3_step(stmt)) != SQLITE_DONE) {
        Log::print("UserDefault: cannot delete %s: %s", key, sqlite3_errmsg(db_));
    }
    sqlite3_finalize(stmt);
}

std::vector<std::pair<std::string, std::string>> UserDefault::entries() {
    sqlite3_stmt* stmt = nullptr;
    // stmt stays null when the store cannot be opened, and the result then consists of the held
    // values alone.
    if (ensureOpen()) sqlite3_prepare_v2(db_, "SELECT key, value FROM data", -1, &stmt, nullptr);
    std::map<std::string, std::string> values;
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        values[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    }
    sqlite3_finalize(stmt);
    // Applied after the stored rows so that held values replace older ones; the map also gives the
    // order by key.
    for (const auto& held : pending_) values[held.first] = held.second;
    return {values.begin(), values.end()};
}

}  // namespace engine

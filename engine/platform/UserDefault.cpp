#include "engine/platform/UserDefault.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
UserDefault* instance = nullptr;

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

// Errors that say nothing about the file's content: the store is left alone.
bool isTransient(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return true;
        default:
            return false;
    }
}

bool isQuickCheckOk(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    bool ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK &&
              sqlite3_step(stmt) == SQLITE_ROW;
    ok = ok && std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
    sqlite3_finalize(stmt);
    return ok;
}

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

UserDefault::UserDefault() : path_(FileUtils::getInstance()->getWritablePath() + "UserDefault.sqlite") {}

UserDefault::~UserDefault() { suspend(); }

bool UserDefault::ensureOpen() {
    if (db_) return true;
    if (openFailed_) return false;
    openFailed_ = !open();
    return !openFailed_;
}

bool UserDefault::open() {
    std::error_code ec;
    const bool existed = std::filesystem::exists(path_, ec);
    const OpenResult result = openChecked();
    if (result == OpenResult::kOpen) return true;
    // A store that cannot be opened for another reason (a folder that cannot
    // be written, a lock held elsewhere) is left as it is.
    if (result == OpenResult::kFailed || !existed) return false;
    const std::string kept = FileUtils::getInstance()->keepAside(path_, {"-wal", "-shm"});
    if (kept.empty()) return false;
    Log::print("UserDefault: %s is damaged; it is kept as %s", path_.c_str(), kept.c_str());
    if (restoreSnapshot()) {
        Log::print("UserDefault: restored from its last good copy %s", getSnapshotPath().c_str());
    } else {
        Log::print("UserDefault: no good copy of %s; starting with an empty store", path_.c_str());
    }
    return openChecked() == OpenResult::kOpen;
}

UserDefault::OpenResult UserDefault::openChecked() {
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        Log::print("UserDefault: cannot open %s: %s", path_.c_str(), db_ ? sqlite3_errmsg(db_) : "no memory");
        closeDatabase();
        return OpenResult::kFailed;
    }
    bool ready = execute("PRAGMA journal_mode=WAL", "set up") && execute("PRAGMA synchronous=FULL", "set up");
    if (ready && !isQuickCheckOk(db_)) {
        Log::print("UserDefault: %s fails its quick check", path_.c_str());
        ready = false;
    }
    ready = ready &&
            execute("CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
                    "set up");
    if (ready) return OpenResult::kOpen;
    const bool damaged = !isTransient(sqlite3_errcode(db_));
    closeDatabase();
    return damaged ? OpenResult::kDamaged : OpenResult::kFailed;
}

bool UserDefault::execute(const char* sql, const char* what) {
    char* error = nullptr;
    const bool ok = sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok)
        Log::print("UserDefault: cannot %s %s: %s", what, path_.c_str(), error ? error : sqlite3_errmsg(db_));
    sqlite3_free(error);
    return ok;
}

void UserDefault::closeDatabase() {
    sqlite3_close(db_);
    db_ = nullptr;
}

bool UserDefault::restoreSnapshot() {
    const std::string snapshot = getSnapshotPath();
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(snapshot)) return false;
    sqlite3* copy = nullptr;
    const bool good = sqlite3_open_v2(snapshot.c_str(), &copy, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                      isQuickCheckOk(copy);
    sqlite3_close(copy);
    if (!good) {
        Log::print("UserDefault: the last good copy %s is damaged too", snapshot.c_str());
        return false;
    }
    return files->writeDataToFile(files->getDataFromFile(snapshot), path_);
}

void UserDefault::saveSnapshot() {
    if (!ensureOpen()) return;
    // Written beside the snapshot and renamed over it, so a kill leaves the
    // old snapshot or the new one, never half of one.
    const std::string snapshot = getSnapshotPath();
    const std::string temp = snapshot + ".tmp";
    for (const char* suffix : {"", "-journal"}) std::remove((temp + suffix).c_str());
    sqlite3* copy = nullptr;
    bool ok = sqlite3_open_v2(temp.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
              SQLITE_OK;
    if (ok) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
        ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    }
    if (!ok)
        Log::print("UserDefault: cannot copy %s to %s: %s", path_.c_str(), temp.c_str(),
                   copy ? sqlite3_errmsg(copy) : "no memory");
    // A store damaged while running must not replace the last good copy.
    if (ok && !isQuickCheckOk(copy)) {
        Log::print("UserDefault: %s fails its quick check; the last good copy is kept", path_.c_str());
        ok = false;
    }
    ok = sqlite3_close(copy) == SQLITE_OK && ok;
    if (ok && std::rename(temp.c_str(), snapshot.c_str()) != 0) {
        Log::print("UserDefault: cannot rename %s to %s", temp.c_str(), snapshot.c_str());
        ok = false;
    }
    if (!ok) std::remove(temp.c_str());
}

void UserDefault::suspend() {
    openFailed_ = false;
    if (!db_) return;
    saveSnapshot();
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
        Log::print("UserDefault: cannot checkpoint %s: %s", path_.c_str(), sqlite3_errmsg(db_));
    }
    closeDatabase();
}

bool UserDefault::read(const char* key, std::string& value) {
    if (!key || !ensureOpen()) return false;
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
    if (!ensureOpen()) {
        Log::print("UserDefault: cannot store %s: the store %s is not open", key, path_.c_str());
        return false;
    }
    sqlite3_stmt* stmt = nullptr;
    const char* sql = "INSERT INTO data(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2";
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        Log::print("UserDefault: cannot store %s: %s", key, sqlite3_errmsg(db_));
        return false;
    }
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    const bool stored = sqlite3_step(stmt) == SQLITE_DONE;
    if (!stored) Log::print("UserDefault: cannot store %s: %s", key, sqlite3_errmsg(db_));
    sqlite3_finalize(stmt);
    return stored;
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    std::string text;
    if (!read(key, text)) return defaultValue;
    if (text == "true") return true;
    if (text == "false") return false;
    return defaultValue;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    std::string text;
    long value = 0;
    if (!read(key, text) || !parseLong(text, value)) return defaultValue;
    return static_cast<int>(value);
}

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
    if (!key || !ensureOpen()) return;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "DELETE FROM data WHERE key = ?1", -1, &stmt, nullptr) != SQLITE_OK ||
        (sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT), sqlite3_step(stmt)) != SQLITE_DONE) {
        Log::print("UserDefault: cannot delete %s: %s", key, sqlite3_errmsg(db_));
    }
    sqlite3_finalize(stmt);
}

std::vector<std::pair<std::string, std::string>> UserDefault::entries() {
    std::vector<std::pair<std::string, std::string>> result;
    sqlite3_stmt* stmt = nullptr;
    if (!ensureOpen() || sqlite3_prepare_v2(db_, "SELECT key, value FROM data ORDER BY key", -1, &stmt,
                                            nullptr) != SQLITE_OK) {
        return result;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        result.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                            reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    }
    sqlite3_finalize(stmt);
    return result;
}

}  // namespace engine

#include "engine/platform/UserDefault.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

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

std::string formatDouble(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}
}  // namespace

UserDefault* UserDefault::getInstance() {
    if (!instance) {
        instance = new UserDefault();
        instance->open();
    }
    return instance;
}

void UserDefault::destroyInstance() {
    delete instance;
    instance = nullptr;
}

UserDefault::~UserDefault() {
    if (db_) sqlite3_close(db_);
}

bool UserDefault::open() {
    path_ = FileUtils::getInstance()->getWritablePath() + "UserDefault.sqlite";
    if (sqlite3_open(path_.c_str(), &db_) != SQLITE_OK) {
        Log::print("UserDefault: cannot open %s: %s", path_.c_str(), db_ ? sqlite3_errmsg(db_) : "no memory");
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
    char* error = nullptr;
    if (sqlite3_exec(db_, setup, nullptr, nullptr, &error) != SQLITE_OK) {
        Log::print("UserDefault: cannot prepare %s: %s", path_.c_str(), error ? error : "");
        sqlite3_free(error);
        return false;
    }
    return true;
}

bool UserDefault::read(const char* key, std::string& value) {
    if (!db_ || !key) return false;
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

void UserDefault::write(const char* key, const std::string& value) {
    if (!db_ || !key) return;
    sqlite3_stmt* stmt = nullptr;
    const char* sql = "INSERT INTO data(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2";
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        Log::print("UserDefault: cannot store %s: %s", key, sqlite3_errmsg(db_));
        return;
    }
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) != SQLITE_DONE)
        Log::print("UserDefault: cannot store %s: %s", key, sqlite3_errmsg(db_));
    sqlite3_finalize(stmt);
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

void UserDefault::setBoolForKey(const char* key, bool value) { write(key, value ? "true" : "false"); }

void UserDefault::setIntegerForKey(const char* key, int value) { write(key, std::to_string(value)); }

void UserDefault::setFloatForKey(const char* key, float value) { write(key, formatDouble(value)); }

void UserDefault::setDoubleForKey(const char* key, double value) { write(key, formatDouble(value)); }

void UserDefault::setStringForKey(const char* key, const std::string& value) { write(key, value); }

void UserDefault::deleteValueForKey(const char* key) {
    if (!db_ || !key) return;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "DELETE FROM data WHERE key = ?1", -1, &stmt, nullptr) != SQLITE_OK) return;
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
    sqlite3_step(stmt);
    sqlite3_finalize(stmt);
}

std::vector<std::pair<std::string, std::string>> UserDefault::entries() {
    std::vector<std::pair<std::string, std::string>> result;
    sqlite3_stmt* stmt = nullptr;
    if (!db_ || sqlite3_prepare_v2(db_, "SELECT key, value FROM data ORDER BY key", -1, &stmt, nullptr) !=
                    SQLITE_OK) {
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

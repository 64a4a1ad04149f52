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
// parse as the type asked) return the default given.
class UserDefault {
public:
    static UserDefault* getInstance();
    // Closes the store; the next getInstance opens it again in the current
    // writable folder (tests give every case its own folder).
    static void destroyInstance();

    bool getBoolForKey(const char* key, bool defaultValue = false);
    int getIntegerForKey(const char* key, int defaultValue = 0);
    float getFloatForKey(const char* key, float defaultValue = 0);
    double getDoubleForKey(const char* key, double defaultValue = 0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    void deleteValueForKey(const char* key);
    // Every key with its stored text, sorted by key.
    std::vector<std::pair<std::string, std::string>> entries();
    [[nodiscard]] const std::string& getFilePath() const { return path_; }

private:
    UserDefault() = default;
    ~UserDefault();
    bool open();
    bool read(const char* key, std::string& value);
    void write(const char* key, const std::string& value);

    sqlite3* db_ = nullptr;
    std::string path_;
};

}  // namespace engine

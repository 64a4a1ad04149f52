#pragma once

#include <map>
#include <optional>
#include <string>

namespace plugins {

// The best submitted score of each leaderboard, kept in a small JSON file
// ({"Goldvane": 2000, ...}) so it outlives the process. A missing file is an
// empty store; an unreadable one is logged, moved aside under a dated name and
// treated as empty.
class LeaderboardStore {
public:
    explicit LeaderboardStore(std::string path);

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::optional<long> best(const std::string& name) const;
    // Keeps the score when it beats the leaderboard's best (or is its first);
    // returns whether it did. The file is rewritten at once.
    bool submit(const std::string& name, long score);
    // Reads the file's text into `best`: false when it is not a JSON object;
    // a score that is not an integer is skipped with a log line.
    static bool parse(const std::string& text, std::map<std::string, long>& best);

private:
    void load();
    void save() const;

    std::string path_;
    std::map<std::string, long> best_;
};

}  // namespace plugins

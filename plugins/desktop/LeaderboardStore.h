#pragma once

#include <map>
#include <optional>
#include <string>

namespace plugins {

// The best submitted score of each leaderboard, kept in a small JSON file
// ({"Goldvane": 2000, ...}) so it outlives the process. A missing file is an
// empty store; an unreadable one is logged and treated as empty.
class LeaderboardStore {
public:
    explicit LeaderboardStore(std::string path);

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::optional<long> best(const std::string& name) const;
    // Keeps the score when it beats the leaderboard's best (or is its first);
    // returns whether it did. The file is rewritten at once.
    bool submit(const std::string& name, long score);

private:
    void load();
    void save() const;

    std::string path_;
    std::map<std::string, long> best_;
};

}  // namespace plugins

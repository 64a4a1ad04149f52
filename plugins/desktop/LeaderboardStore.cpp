/*
 * Keeps the best scores in a map backed by a JSON file. The constructor reads the file once, and
 * each submission that improves a score rewrites it whole, so changes made to the file in between
 * are overwritten. A failed write is logged and the scores in memory stay in use.
 */
#include "plugins/desktop/LeaderboardStore.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <utility>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace plugins {

LeaderboardStore::LeaderboardStore(std::string path) : path_(std::move(path)) { load(); }

std::optional<long> LeaderboardStore::best(const std::string& name) const {
    auto found = best_.find(name);
    if (found == best_.end()) return std::nullopt;
    return found->second;
}

bool LeaderboardStore::submit(const std::string& name, long score) {
    std::optional<long> previous = best(name);
    // A tie is not a new best: with 2000 stored, 2000 returns false and writes nothing, while 2001
    // is kept. A first score is kept even when it is zero or negative.
    if (previous && *previous >= score) return false;
    best_[name] = score;
    save();
    // True says that the score is the new best, not that it reached the disk.
    return true;
}

void LeaderboardStore::load() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(path_)) return;
    // A rejected text adds nothing to best_, because parse checks the document's shape before it
    // stores a score.
    if (!parse(files->getStringFromFile(path_), best_)) {
        // Kept for whoever wants to look at it; the next submission starts a new file.
        const std::string kept = files->keepAside(path_);
        engine::Log::print("Leaderboards: %s is not a JSON object; starting empty (kept as %s)",
                           path_.c_str(), kept.c_str());
    }
}

bool LeaderboardStore::parse(const std::string& text, std::map<std::string, long>& best) {
    rapidjson::Document document;
    // Iterative: a deeply nested file cannot exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject()) return false;
    for (const auto& member : document.GetObject()) {
        if (!member.value.IsInt64()) {
            engine::Log::print("Leaderboards: score of \"%s\" is not an integer; skipped",
                               member.name.GetString());
            continue;
        }
        // Scores are merged into the caller's map: names absent from the text keep their values,
        // and a name that occurs twice ends with its last integer score.
        best[member.name.GetString()] = static_cast<long>(member.value.GetInt64());
    }
    return true;
}

void LeaderboardStore::save() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [name, score] : best_) {
        writer.Key(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
        writer.Int64(score);
    }
    writer.EndObject();
    if (!engine::FileUtils::getInstance()->writeStringToFile(buffer.GetString(), path_)) {
        engine::Log::print("Leaderboards: could not write %s", path_.c_str());
    }
}

}  // namespace plugins

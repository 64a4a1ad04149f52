#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace promoserver {

// Read-only access to the files of one fixture folder. A name is resolved only
// when it stays inside the folder: ".." segments, absolute names and symbolic
// links that lead outside are refused.
class FixtureFolder {
public:
    explicit FixtureFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // True when `name` is a relative name without "." or ".." segments.
    static bool isSafeName(const std::string& name);
    // The file's bytes; nothing when the name is unsafe, leads outside the
    // folder, or names no regular file.
    std::optional<std::string> read(const std::string& name) const;

private:
    std::optional<std::filesystem::path> resolve(const std::string& name) const;

    std::filesystem::path root_;
};

}  // namespace promoserver

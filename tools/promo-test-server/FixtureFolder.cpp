/*
 * Turns a requested name into the contents of a file under one root folder. The name is checked as
 * text first, then the path is resolved on disk and compared with the root, and a refusal at
 * either stage reaches the caller as no value.
 */
#include "tools/promo-test-server/FixtureFolder.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace promoserver {

namespace fs = std::filesystem;

FixtureFolder::FixtureFolder(fs::path root) {
    std::error_code error;
    root_ = fs::weakly_canonical(root, error);
    // If the root cannot be resolved, the path is kept as given.
    if (error) root_ = std::move(root);
}

bool FixtureFolder::isSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return false;
    }
    std::istringstream segments(name);
    std::string segment;
    while (std::getline(segments, segment, '/')) {
        if (segment.empty() || segment == "." || segment == "..") return false;
    }
    // getline yields no empty segment after a final slash, so "a/" needs its own check.
    return name.back() != '/';
}

std::optional<fs::path> FixtureFolder::resolve(const std::string& name) const {
    if (!isSafeName(name)) return std::nullopt;
    std::error_code error;
    // canonical follows links and fails for a missing file.
    const fs::path file = fs::canonical(root_ / name, error);
    if (error || !fs::is_regular_file(file, error)) return std::nullopt;
    // A symbolic link inside the folder may still point elsewhere.
    const fs::path relative = file.lexically_relative(root_);
    // With root /data, a link to /etc/x gives "../etc/x" and is refused.
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return file;
}

std::optional<std::string> FixtureFolder::read(const std::string& name) const {
    const std::optional<fs::path> file = resolve(name);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace promoserver

#pragma once

#include <string>

namespace testsupport {

// A UserDefault store file (the store itself or one of its snapshots) read
// from outside the engine, so a check sees what is on disk.
class StoreFile {
public:
    // "score" as the file at `path` holds it; -1 when it holds none or cannot be read.
    static int scoreIn(const std::string& path);
};

}  // namespace testsupport

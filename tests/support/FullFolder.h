#pragma once

#include <string>

namespace testsupport {

// A data folder whose storage can be made to refuse writes and then given
// back. Where the test may mount one, the folder is a 2 MiB tmpfs, filled to
// its last block by a filler file; elsewhere (no privilege to mount) the
// store's file is made read-only instead. Root ignores file modes, so without
// a tmpfs a test run as root cannot refuse writes: `usable` is then false.
class FullFolder {
public:
    explicit FullFolder(std::string folder);
    ~FullFolder();
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;

    [[nodiscard]] bool usable() const { return mounted_ || !isRoot(); }
    [[nodiscard]] bool isTmpfs() const { return mounted_; }
    // Refuses writes from now on: fills the tmpfs, or makes `storeFile` read-only.
    void fill(const std::string& storeFile);
    // Gives the space (or the write permission) back.
    void release();

private:
    static bool isRoot();

    std::string folder_;
    std::string storeFile_;
    bool mounted_ = false;
};

}  // namespace testsupport

/*
 * Makes a folder refuse writes on demand, by filling a small tmpfs with a filler file or, where
 * mounting failed, by taking write permission from the store file. The mount result the
 * constructor keeps in mounted_ decides which way fill() and release() work.
 */
#include "tests/support/FullFolder.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace testsupport {

namespace {
std::string fillerOf(const std::string& folder) { return folder + "/filler"; }
}  // namespace

FullFolder::FullFolder(std::string folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=2m") == 0;
}

FullFolder::~FullFolder() {
    release();
    // MNT_DETACH takes the mount away even while a file in it is still open.
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

bool FullFolder::isRoot() { return ::geteuid() == 0; }

void FullFolder::fill(const std::string& storeFile) {
    storeFile_ = storeFile;
    if (!mounted_) {
        ::chmod(storeFile_.c_str(), 0444);
        return;
    }
    const int fd = ::open(fillerOf(folder_).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    const std::vector<char> block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // The last partial block, so not one byte is left.
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

// The destructor runs this too, so it must bear being called twice or without fill().
void FullFolder::release() {
    if (mounted_) {
        ::unlink(fillerOf(folder_).c_str());
    } else if (!storeFile_.empty()) {
        ::chmod(storeFile_.c_str(), 0644);
    }
}

}  // namespace testsupport

/*
 * Finds files through an ordered list of folders and reads, writes, copies and sets them aside.
 * Every write goes through writeFile, which fills a temporary file beside the target and renames
 * it into place, so a reader sees the old contents or the new, not a part. The temporary's name
 * carries the writer's process id, which a later run uses to tell leftovers from files still being
 * written. Damaged files keep their contents under a dated name, together with their companions.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/Log.h"
#include "engine/platform/StorageWatch.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder.push_back('/');
    return folder;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool exists(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as existing and its name is
    // treated as taken.
    return fs::exists(fs::symlink_status(path, ec));
}

// Streams `from` into `to` in pieces of a fixed size; false when either fails.
bool copyStream(FILE* from, FILE* to) {
    std::vector<char> piece(1 << 16);
    for (;;) {
        const size_t got = std::fread(piece.data(), 1, piece.size(), from);
        if (got > 0 && std::fwrite(piece.data(), 1, got, to) != got) return false;
        // A short read means end of file or an error, and ferror tells which. A file of 150000
        // bytes comes as 65536, 65536 and 18928, and the last piece ends the loop; one of exactly
        // 65536 bytes ends on a second read of 0.
        if (got < piece.size()) return std::ferror(from) == 0;
    }
}

// Moves each existing companion (a "-wal" beside the file) to the same suffix
// beside `kept`; false (logged) when one could not be moved.
bool moveCompanions(const std::string& fullPath, const std::string& kept,
                    const std::vector<std::string>& companions) {
    bool moved = true;
    for (const std::string& suffix : companions) {
        if (exists(fullPath + suffix) &&
            std::rename((fullPath + suffix).c_str(), (kept + suffix).c_str()) != 0) {
            Log::print("FileUtils: cannot move %s aside", (fullPath + suffix).c_str());
            // The loop goes on after a failure, so the remaining companions are still moved.
            moved = false;
        }
    }
    return moved;
}

// The storage itself said no (full, over a quota or size limit, read-only,
// not ours to write, failing): the player is told. A wrong path or a failed
// encode is only logged.
bool isStorageRefusal(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
        case EROFS:
        case EACCES:
        case EPERM:
        case EIO:
            return true;
        default:
            return false;
    }
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    return stamp;
}

constexpr const char* kTemporaryPrefix = ".qmtmp-";

// True while a process with this id runs: its temporary files may still grow.
bool isRunning(long pid) {
    // Signal 0 delivers nothing and only checks the process. ESRCH alone proves that it is gone;
    // EPERM, for instance, means it runs under another user, so any other error counts as running.
    return pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

// The id of the writer of a temporary file named ".qmtmp-PID-NAME", or 0.
long writerOf(const std::string& name) {
    const size_t prefix = std::strlen(kTemporaryPrefix);
    if (name.compare(0, prefix, kTemporaryPrefix) != 0) return 0;
    char* end = nullptr;
    const long pid = std::strtol(name.c_str() + prefix, &end, 10);
    // ".qmtmp-412-save.db" gives 412. ".qmtmp-412" lacks the dash after the number and
    // ".qmtmp--5-x" has a negative one, so both give 0 and are left alone by the clean-up.
    return end && *end == '-' && pid > 0 ? pid : 0;
}

// A dated name beside `path` that neither the file nor its companions use yet.
std::string freeDatedName(const std::string& path, const std::vector<std::string>& companions) {
    const std::string base = path + ".damaged-" + utcStamp();
    // The stamp counts whole seconds, so a second file set aside within the same second gets "-2",
    // the next "-3". Companions are checked as well because they take the same base name.
    for (int n = 1;; ++n) {
        const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = exists(candidate);
        for (const std::string& suffix : companions) taken = taken || exists(candidate + suffix);
        if (!taken) return candidate;
    }
}
}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils* instance = new FileUtils();
    return instance;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders) {
    // Earlier folders win in fullPathForFilename, so the order given here is the order of
    // preference.
    searchPaths_.clear();
    for (const std::string& folder : folders) searchPaths_.push_back(withSlash(folder));
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    // An absolute path skips the search folders; like the others it must name a regular file, so a
    // folder gives "".
    if (filename.front() == '/') return isRegularFile(filename) ? filename : "";
    for (const std::string& folder : searchPaths_) {
        std::string candidate = folder + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    // A missing file and an empty one give the same empty result; callers that must tell them
    // apart need isFileExist.
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::vector<uint8_t> data = getDataFromFile(filename);
    return std::string(data.begin(), data.end());
}

bool FileUtils::writeFile(const std::string& fullPath, const std::function<bool(FILE*)>& write,
                          std::string* reason) const {
    // The temporary lies in the target's own folder, since rename cannot cross file systems.
    const std::string temp = temporaryPathFor(fullPath);
    int error = 0;
    // Keeps the first failure's errno: later steps fail for the same cause.
    // A step that failed without one takes `otherwise`.
    const auto check = [&error](bool ok, int otherwise = EIO) {
        if (!ok && error == 0) error = errno != 0 ? errno : otherwise;
        return ok;
    };
    // Cleared so that a failure which sets no errno falls back to `otherwise` instead of picking
    // up a value left by earlier code.
    errno = 0;
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (check(file != nullptr)) {
        // `write` giving up by itself (a picture it could not encode) is no
        // refusal of the storage.
        const bool written = write(file);
        // A `write` that returns false with errno 0 and no stream error is recorded as ECANCELED,
        // which isStorageRefusal does not list: it is logged, but StorageWatch hears nothing.
        check(written && std::ferror(file) == 0, std::ferror(file) != 0 ? EIO : ECANCELED);
        check(std::fflush(file) == 0);
        // fflush has moved stdio's buffer to the kernel; fsync now pushes it to the disk. Both
        // must come before the rename, or a power cut could leave the final name on incomplete
        // contents.
        check(::fsync(::fileno(file)) == 0);
        // Closed even after an earlier failure, so the descriptor is not leaked; an error reported
        // only here still stops the rename.
        check(std::fclose(file) == 0);
        if (error == 0) check(std::rename(temp.c_str(), fullPath.c_str()) == 0);
        // Covers a failed rename too; in each of these cases the old file at fullPath is
        // untouched.
        if (error != 0) std::remove(temp.c_str());
    }
    if (error == 0) {
        // The rename is an entry in the folder, so the folder needs its own sync to survive a
        // power cut. A failure there is logged and the write still counts as done.
        syncFolderOf(fullPath);
        return true;
    }
    Log::print("FileUtils: cannot write %s: %s", fullPath.c_str(), std::strerror(error));
    if (reason) *reason = std::strerror(error);
    if (isStorageRefusal(error)) StorageWatch::refused(fullPath);
    return false;
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath,
                                std::string* reason) const {
    return writeFile(
        fullPath,
        [&data](FILE* file) {
            // Empty data writes nothing and succeeds, leaving a file of length 0.
            return data.empty() || std::fwrite(data.data(), 1, data.size(), file) == data.size();
        },
        reason);
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    return writeDataToFile(std::vector<uint8_t>(text.begin(), text.end()), fullPath);
}

bool FileUtils::copyFile(const std::string& filename, const std::string& fullPath) const {
    // Only the source is looked up in the search folders; fullPath is used as given.
    const std::string source = fullPathForFilename(filename);
    FILE* from = source.empty() ? nullptr : std::fopen(source.c_str(), "rb");
    if (!from) {
        Log::print("FileUtils: cannot read %s", filename.c_str());
        return false;
    }
    const bool copied = writeFile(fullPath, [from](FILE* to) { return copyStream(from, to); });
    std::fclose(from);
    return copied;
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    std::error_code ec;
    // Also false when there was nothing to remove.
    return fs::remove(fullPath, ec);
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    if (std::rename(from.c_str(), to.c_str()) == 0) {
        syncFolderOf(to);
        return true;
    }
    Log::print("FileUtils: cannot rename %s to %s", from.c_str(), to.c_str());
    return false;
}

std::string FileUtils::keepAside(const std::string& fullPath,
                                 const std::vector<std::string>& companions) const {
    const std::string kept = freeDatedName(fullPath, companions);
    // The main file moves first: if that fails, the companions stay beside it and the set is not
    // split.
    if (std::rename(fullPath.c_str(), kept.c_str()) != 0) {
        Log::print("FileUtils: cannot move %s aside", fullPath.c_str());
        return "";
    }
    (void)moveCompanions(fullPath, kept, companions);
    syncFolderOf(fullPath);
    return kept;
}

std::string FileUtils::keepCopyAside(const std::string& fullPath,
                                     const std::vector<std::string>& companions) const {
    const std::string kept = freeDatedName(fullPath, companions);
    std::error_code ec;
    // A hard link gives the same contents a second name without copying them, and the original
    // name stays in use. When writeFile later replaces the original by rename, the kept name still
    // holds the old contents. The copy serves file systems that refuse links.
    if (::link(fullPath.c_str(), kept.c_str()) != 0 && !fs::copy_file(fullPath, kept, ec)) {
        Log::print("FileUtils: cannot keep a copy of %s", fullPath.c_str());
        return "";
    }
    // Unlike in keepAside, a companion that stays behind makes the call fail, because fullPath
    // remains in use beside it.
    if (!moveCompanions(fullPath, kept, companions)) return "";
    syncFolderOf(fullPath);
    return kept;
}

void FileUtils::syncFolderOf(const std::string& fullPath) const {
    const std::string folder = fs::path(fullPath).parent_path().string();
    // A bare file name has no parent path; its folder is the current one.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!ok) Log::print("FileUtils: cannot sync the folder of %s", fullPath.c_str());
}

std::string FileUtils::temporaryPathFor(const std::string& fullPath) {
    const fs::path path(fullPath);
    // For "/a/save.db" written by process 412 this gives "/a/.qmtmp-412-save.db", the form
    // writerOf reads back.
    const std::string name = kTemporaryPrefix + std::to_string(::getpid()) + "-" + path.filename().string();
    return (path.parent_path() / name).string();
}

int FileUtils::removeLeftoverTemporaries() const {
    int removed = 0;
    std::error_code ec;
    // Looks at the writable folder itself, not at its subfolders. If it cannot be opened, the loop
    // has no entries and the result is 0.
    for (const auto& entry : fs::directory_iterator(writablePath_, ec)) {
        const std::string name = entry.path().filename().string();
        const long writer = writerOf(name);
        // Skips ordinary files and temporaries whose writer still runs, this process included.
        if (writer == 0 || isRunning(writer)) continue;
        if (fs::remove(entry.path(), ec)) {
            Log::print("FileUtils: removed %s, left unfinished by an earlier run", name.c_str());
            ++removed;
        }
    }
    return removed;
}

void FileUtils::setWritablePath(const std::string& folder) {
    writablePath_ = withSlash(folder);
    std::error_code ec;
    // A folder that already exists is no error; missing parents are created too.
    fs::create_directories(writablePath_, ec);
    if (ec) Log::print("FileUtils: cannot create %s", writablePath_.c_str());
}

}  // namespace engine

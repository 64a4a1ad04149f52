#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Resource lookup and file access. Resource folders are searched in the order
// given; an absolute path is taken as it is. The writable folder is where the
// game keeps its data (working copies, saved pictures); it always ends in '/'.
class FileUtils {
public:
    static FileUtils* getInstance();

    void setSearchPaths(const std::vector<std::string>& folders);
    [[nodiscard]] const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // Full path of a resource, or "" when no folder holds it.
    [[nodiscard]] std::string fullPathForFilename(const std::string& filename) const;
    // True for an existing absolute path or a resource that resolves.
    [[nodiscard]] bool isFileExist(const std::string& filename) const;
    // The bytes of a file (resolved like fullPathForFilename); empty when missing.
    [[nodiscard]] std::vector<uint8_t> getDataFromFile(const std::string& filename) const;
    [[nodiscard]] std::string getStringFromFile(const std::string& filename) const;
    // Writes atomically what `write` puts in the stream it is given (false from
    // it: the file is not written): a temporary file beside `fullPath` (see
    // temporaryPathFor), then a rename, then the folder is synced so the rename
    // survives a power loss. Every write, the flush, the sync and the close are
    // checked, so a full disk leaves the old file as it was. False (logged) on
    // failure, with the system's reason in `reason` when one is given; a
    // refusal of the storage itself (full, read-only, a size limit) is also
    // reported to StorageWatch.
    [[nodiscard]] bool writeFile(const std::string& fullPath, const std::function<bool(FILE*)>& write,
                                 std::string* reason = nullptr) const;
    // `data` as a whole file, written as writeFile does.
    [[nodiscard]] bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath,
                                       std::string* reason = nullptr) const;
    [[nodiscard]] bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    // Copies a file (resolved like fullPathForFilename) to `fullPath` in
    // pieces of a fixed size, so memory does not grow with the file, written
    // as writeFile does. False (logged) when the source is missing or a step
    // fails (a refused write is reported as writeFile does); `fullPath` is
    // then left as it was.
    [[nodiscard]] bool copyFile(const std::string& filename, const std::string& fullPath) const;
    [[nodiscard]] bool removeFile(const std::string& fullPath) const;
    // Moves a file over `to` in one step (same folder); false (logged) on failure.
    [[nodiscard]] bool renameFile(const std::string& from, const std::string& to) const;
    // Moves a damaged file out of the way under a dated name
    // (NAME.damaged-YYYYMMDD-HHMMSS, with -2, -3... when taken), together with
    // its companions (NAME + each suffix, such as "-wal"), which keep their
    // suffix after the new name. Returns the new path, or "" (logged) when the
    // file cannot be moved.
    [[nodiscard]] std::string keepAside(const std::string& fullPath,
                                        const std::vector<std::string>& companions = {}) const;
    // The same, but the file itself stays where it is as well (a second name,
    // or a copy where links are not possible) until a replacement is renamed
    // over it; the companions are moved. A kill before the replacement leaves
    // the damaged file in its place, never no file at all.
    [[nodiscard]] std::string keepCopyAside(const std::string& fullPath,
                                            const std::vector<std::string>& companions = {}) const;
    // Syncs the folder holding `fullPath`, so that a rename or a removal in
    // it is on the disk; a failure is logged.
    void syncFolderOf(const std::string& fullPath) const;

    // The name under which a file that is still being written waits beside
    // `fullPath` until it is complete: ".qmtmp-PID-" before the file's name.
    // The extension stays last, for writers that choose the format by it.
    [[nodiscard]] static std::string temporaryPathFor(const std::string& fullPath);
    // Removes the temporary files that runs which ended before finishing
    // them (a kill) left in the writable folder; returns how many.
    [[nodiscard]] int removeLeftoverTemporaries() const;

    void setWritablePath(const std::string& folder);  // creates it when missing
    [[nodiscard]] const std::string& getWritablePath() const { return writablePath_; }

private:
    FileUtils() = default;

    std::vector<std::string> searchPaths_;
    std::string writablePath_ = "./";
};

}  // namespace engine

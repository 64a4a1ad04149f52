#include "host/HostPreflight.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "host/HostOptions.h"
#include "host/ShippedAssetCheck.h"

namespace fs = std::filesystem;

namespace {
bool isFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Creates and removes a file: the only answer that holds for every user,
// mount and permission.
bool canWriteIn(const std::string& folder, std::string& reason) {
    const std::string probe = folder + "/.quorro-mindrung-write-test-" + std::to_string(::getpid());
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}
}  // namespace

std::string HostPreflight::refusal(const HostOptions& options) {
    std::string error = checkAssets(options.assetsDir);
    if (error.empty()) error = checkData(options.dataDir);
    if (error.empty() && !options.scriptFile.empty()) error = checkScript(options.scriptFile);
    return error;
}

std::string HostPreflight::checkAssets(const std::string& folder) {
    if (isFolder(folder) && (isFolder(folder + "/res") || isFile(folder + "/DB_Anh.sqlite"))) {
        const std::string problem = ShippedAssetCheck::problem(folder);
        if (problem.empty()) return "";
        return "--assets: " + problem +
               "; give a folder with every game resource (the build generates build/assets), or leave "
               "--assets out";
    }
    return "--assets: \"" + folder +
           "\" holds no game resources (no res/ folder, no DB_Anh.sqlite); give the folder the build "
           "generates, build/assets, or leave --assets out";
}

std::string HostPreflight::checkData(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::string reason = ec ? ec.message() : "";
    if (!ec && !isFolder(folder)) reason = "it is not a folder";
    if (reason.empty() && canWriteIn(folder, reason)) return "";
    return "--data: cannot create or write the data folder \"" + folder + "\" (" + reason +
           "); give a folder you can write, or leave --data out";
}

std::string HostPreflight::checkScript(const std::string& file) {
    if (isFile(file) && std::ifstream(file, std::ios::binary)) return "";
    return "cannot read the script \"" + file + "\": " +
           (isFolder(file) ? "it is a folder"
            : isFile(file) ? "it cannot be read"
                           : "no such file") +
           "; give a text file of script lines";
}

/*
 * Runs the promotion server on a thread of its own over a private copy of the default fixtures,
 * and answers questions about its traffic by rereading the log file.
 */
#include "tests/support/PromoFixtureServer.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace testsupport {

namespace fs = std::filesystem;

namespace {
std::string prepared(const std::string& folder) {
    fs::create_directories(folder);
    // Existing copies of default files are overwritten, but extra files already in the folder
    // stay.
    fs::copy(PROMO_DEFAULT_FIXTURES, folder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return folder;
}
}  // namespace

PromoFixtureServer::PromoFixtureServer(const std::string& folder)
    : folder_(prepared(folder)),
      logFile_(folder_ + "/requests.log"),
      server_(promoserver::FixtureFolder(folder_), log_) {
    log_.open(logFile_);
    // A failed bind leaves no thread, which is why the destructor checks before joining.
    if (server_.bind(0) <= 0) return;
    thread_ = std::thread([this] { server_.listen(); });
    while (!server_.isRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

PromoFixtureServer::~PromoFixtureServer() {
    // Stopping comes before the join, which waits for listen() to return.
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

void PromoFixtureServer::write(const std::string& name, const std::string& content) {
    std::ofstream(folder_ + "/" + name, std::ios::binary) << content;
}

std::vector<std::string> PromoFixtureServer::requests() const {
    std::ifstream in(logFile_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

size_t PromoFixtureServer::count(const std::string& prefix) const {
    size_t n = 0;
    // Searching backwards from position 0 matches only at the line's start.
    for (const std::string& line : requests()) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

}  // namespace testsupport

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The desktop host's command line.
struct HostOptions {
    std::string assetsDir;
    std::string dataDir;
    std::string server;
    int windowWidth = 450;
    int windowHeight = 800;
    bool windowGiven = false;
    std::optional<uint32_t> seed;
    bool headless = false;
    std::string scriptFile;
    // Where the play is written as a script ("": not recorded).
    std::string recordFile;
    std::optional<double> exitAfter;
    // Ad placements that have an ad loaded ("rewarded", "banner", "interestial").
    std::vector<std::string> ads{"rewarded", "banner", "interestial"};
    // App identifiers the desktop activity reports as installed.
    std::vector<std::string> installed;
    bool help = false;

    // Fills `options` from argv; false with `error` set on a bad command line.
    static bool parse(int argc, const char* const* argv, HostOptions& options, std::string& error);
    static std::string usage();
    // $XDG_DATA_HOME/quorro-mindrung, else ~/.local/share/quorro-mindrung; ""
    // when neither is set (parse then asks for --data).
    static std::string defaultDataDir();
};

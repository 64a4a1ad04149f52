#pragma once

#include <optional>
#include <string>

struct HostOptions;

// The comment lines a recording starts with: how it was recorded, the
// "# run with:" line that replays it headless, where the promotion server's
// answers came from, and the line that holds them for the replay.
class RecordingHeader {
public:
    struct Facts {
        bool seedDrawn = false;  // no --seed was given; the host drew it
        bool dataWasEmpty = true;
        // The promotion test server's fixture folder, when that is the server.
        std::optional<std::string> fixtures;
    };

    static std::string text(const HostOptions& options, const Facts& facts);
    // The "--flag value" words a headless replay needs (also the window size).
    static std::string replayFlags(const HostOptions& options);
};

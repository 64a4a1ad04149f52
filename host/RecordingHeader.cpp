/*
 * Builds the opening text of a recording from the host's options and the facts gathered about the
 * run. text() joins three parts: how the run was made, the flags to replay it, and a note on the
 * server. Everything up to the final hold-answers is a "#" line; that last line is a command the
 * replay carries out.
 */
#include "host/RecordingHeader.h"

#include "host/HostOptions.h"

namespace {

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
    return text;
}

std::string size(const HostOptions& options) {
    return std::to_string(options.windowWidth) + "x" + std::to_string(options.windowHeight);
}

std::string howRecorded(const HostOptions& options, const RecordingHeader::Facts& facts) {
    std::string text = "# Recorded by quorro-mindrung --record, ";
    text += options.headless ? "headless" : "in a " + size(options) + " window";
    text += facts.dataWasEmpty ? ", from an empty data folder.\n"
                               : ", on a data folder that was not empty (" + options.dataDir +
                                     "): replay on a copy of it as it was at the start.\n";
    // seedDrawn requires options.seed to be filled in with the drawn number, as it is read here
    // unchecked.
    if (facts.seedDrawn)
        text += "# No --seed was given: the host drew " + std::to_string(*options.seed) + ".\n";
    return text;
}

std::string serverNote(const HostOptions& options, const RecordingHeader::Facts& facts) {
    // An empty server is tested before the fixtures, so the later branches can count on a server
    // having been named.
    if (options.server.empty())
        return "# No promotion server: its requests failed, and the replay hands over each failure\n"
               "# at the frame the recorded run got it.\n";
    if (facts.fixtures)
        return "# The promotion server was promo-test-server with the fixtures " + *facts.fixtures +
               ";\n# start it with --port 0 --fixtures " + *facts.fixtures +
               "\n# and replace URL with http://127.0.0.1:PORT, the port it prints.\n";
    return "# The promotion server " + options.server +
           " is a live server: its answers are not part of the\n"
           "# replay, which gets whatever the server given as URL answers (\"\" for none).\n";
}

}  // namespace

std::string RecordingHeader::replayFlags(const HostOptions& options) {
    std::string flags = "--headless";
    if (options.seed) flags += " --seed " + std::to_string(*options.seed);
    // A run in a window replays headless, so its size is passed on even when no --window was
    // given; a headless run names a size only if it was given one.
    if (!options.headless || options.windowGiven) flags += " --window " + size(options);
    // An empty list is spelled out as "none"; two entries a and b become "a,b".
    flags += " --ads " + (options.ads.empty() ? std::string("none") : joined(options.ads));
    if (!options.installed.empty()) flags += " --installed " + joined(options.installed);
    if (options.assetsDir != QM_DEFAULT_ASSETS) flags += " --assets '" + options.assetsDir + "'";
    // URL is a placeholder for the reader to replace, because a test server started with --port 0
    // gets a new port.
    if (!options.server.empty()) flags += " --server URL";
    return flags;
}

std::string RecordingHeader::text(const HostOptions& options, const Facts& facts) {
    return howRecorded(options, facts) + "# run with: " + replayFlags(options) + "\n" +
           serverNote(options, facts) +
           "# Each answer line hands the game a promotion server's answer at the frame the\n"
           "# recorded run got it; hold-answers keeps every answer back until then.\n"
           "hold-answers\n";
}

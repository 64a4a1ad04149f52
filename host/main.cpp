// The desktop host: runs the application in a window or headless, optionally
// driven by a script.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/base/View.h"
#include "engine/media/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/UserDefault.h"
#include "host/AppFactory.h"
#include "host/EngineCommands.h"
#include "host/HeadlessHost.h"
#include "host/HostOptions.h"
#include "host/HostPreflight.h"
#include "host/HostSignals.h"
#include "host/PlayRecorder.h"
#include "host/PluginCommands.h"
#include "host/RecordingHeader.h"
#include "host/ReplayCommands.h"
#include "host/RoundCommands.h"
#include "host/ScriptCommands.h"
#include "host/ScriptRunner.h"
#include "host/ServerProbe.h"
#include "host/WindowHost.h"

namespace {

constexpr int kLaunchFailed = 1;
// Added to a stop signal's number, as a shell reports a program the signal ended.
constexpr int kStoppedBySignal = 128;

// Relative folders are taken from the current directory once, at start, so
// that paths built from them stay valid as absolute paths.
std::string absolute(const std::string& folder) {
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(folder, ec);
    return ec ? folder : path.lexically_normal().string();
}

void prepareEngine(const HostOptions& options) {
    engine::FileUtils::getInstance()->setSearchPaths({absolute(options.assetsDir)});
    engine::FileUtils::getInstance()->setWritablePath(absolute(options.dataDir));
    if (options.seed) engine::Random::seed(*options.seed);
    applyPluginOptions(options);
    // The view exists before launch, as on a phone; headless it has the design
    // size unless --window says otherwise.
    const bool designFrame = options.headless && !options.windowGiven;
    engine::View* view = engine::View::create("QuorroMindrung");
    view->setFrameSize(designFrame ? engine::kDesignSize.width : static_cast<float>(options.windowWidth),
                       designFrame ? engine::kDesignSize.height : static_cast<float>(options.windowHeight));
    engine::Director::getInstance()->setView(view);
}

// Opens the --record file, before the engine writes anything to the data
// folder. A run without --seed gets one drawn here, so the recording can name it.
std::unique_ptr<PlayRecorder> openRecording(HostOptions& options, std::string& error) {
    RecordingHeader::Facts facts;
    facts.seedDrawn = !options.seed;
    if (facts.seedDrawn) options.seed = std::random_device()();
    std::error_code ec;
    facts.dataWasEmpty =
        !std::filesystem::exists(options.dataDir, ec) || std::filesystem::is_empty(options.dataDir, ec);
    facts.fixtures = ServerProbe::fixtureFolder(options.server);
    return PlayRecorder::open(options.recordFile, RecordingHeader::text(options, facts), error);
}

std::unique_ptr<Host> makeHost(engine::Application& app, const HostOptions& options) {
    if (options.headless) return std::make_unique<HeadlessHost>(app, options.exitAfter);
    return WindowHost::create(app, options);
}

int play(Host& host, const HostOptions& options) {
    ScriptCommands commands;
    EngineCommands engineCommands(host);
    engineCommands.registerInto(commands);
    registerPluginCommands(commands);
    registerApplicationCommands(commands, options);
    ReplayCommands::registerInto(commands);
    RoundCommands::registerInto(commands);
    if (!options.scriptFile.empty()) return ScriptRunner(commands, host).runFile(options.scriptFile);
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    // Headless without a script or a time limit there is nothing to wait for:
    // one frame, then exit.
    const double seconds = options.exitAfter ? *options.exitAfter : options.headless ? interval : 1e300;
    host.runFor(seconds);
    return 0;
}

int run(HostOptions& options) {
    // Made before the recorder, so that the recorder goes first and lets go of it.
    std::unique_ptr<Host> host;
    std::unique_ptr<PlayRecorder> recorder;
    if (!options.recordFile.empty()) {
        std::string error;
        recorder = openRecording(options, error);
        if (!recorder) {
            std::fprintf(stderr, "quorro-mindrung: %s\n", error.c_str());
            return ScriptRunner::kFailed;
        }
    }
    prepareEngine(options);
    engine::Application& app = createApplication(options);
    host = makeHost(app, options);
    if (!host) return kLaunchFailed;
    if (recorder) recorder->attach(*host);
    if (!app.applicationDidFinishLaunching()) {
        engine::Log::print("host: the application did not launch");
        return kLaunchFailed;
    }
    int status = play(*host, options);
    recorder.reset();
    if (HostSignals::received() != 0) {
        engine::Log::print("host: stopped by signal %d", HostSignals::received());
        status = kStoppedBySignal + HostSignals::received();
    }
    engine::UserDefault::getInstance()->suspend();
    host.reset();
    engine::Director::getInstance()->reset();
    engine::TextureCache::getInstance()->removeAllTextures();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!HostOptions::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "quorro-mindrung: %s\n(quorro-mindrung --help lists the options)\n",
                     error.c_str());
        return ScriptRunner::kFailed;
    }
    if (options.help) {
        std::fputs(HostOptions::usage().c_str(), stdout);
        return 0;
    }
    const std::string refusal = HostPreflight::refusal(options);
    if (!refusal.empty()) {
        std::fprintf(stderr, "quorro-mindrung: %s\n", refusal.c_str());
        return ScriptRunner::kFailed;
    }
    HostSignals::install();
    return run(options);
}

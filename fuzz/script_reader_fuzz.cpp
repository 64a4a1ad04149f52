// The host's script reader takes any text file: every line must either run a
// command with well-formed arguments or stop the run with an error. The
// commands that touch files, the clock or the terminal are stubbed; the rest
// are the host's own.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Application.h"
#include "engine/platform/Log.h"
#include "host/EngineCommands.h"
#include "host/Host.h"
#include "host/ScriptCommands.h"
#include "host/ScriptRunner.h"

namespace {
class IdleApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// Game time passes without frames.
class IdleHost : public Host {
public:
    using Host::Host;
    bool runFor(double) override { return !isDone(); }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::setQuiet(true);
    static IdleApplication app;
    IdleHost host(app, std::nullopt);
    ScriptCommands commands;
    EngineCommands engineCommands(host);
    engineCommands.registerInto(commands);
    for (const char* name : {"shot", "background", "dump-store", "dump-scene", "notify"}) {
        commands.add(name, [](const std::string&) { return std::string(); });
    }
    const int status =
        ScriptRunner(commands, host).runText(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    if (status != 0 && status != ScriptRunner::kFailed) __builtin_trap();
    return 0;
}

#pragma once

namespace engine {
class Application;
}
struct HostOptions;
class ScriptCommands;

// The game's application object (owned by its entry point, as on a phone),
// configured from the command line, and the script commands it answers.
engine::Application& createApplication(const HostOptions& options);
void registerApplicationCommands(ScriptCommands& commands, const HostOptions& options);

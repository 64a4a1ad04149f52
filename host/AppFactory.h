#pragma once

#include <memory>

namespace engine {
class Application;
}
struct HostOptions;
class ScriptCommands;

// The application the host runs, and the script commands it answers
// ("notify").
std::unique_ptr<engine::Application> createApplication(const HostOptions& options);
void registerApplicationCommands(ScriptCommands& commands);

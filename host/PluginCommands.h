#pragma once

struct HostOptions;
class ScriptCommands;

// The script commands of the plugin stand-ins ("ad", "share", "signin", "facebook").
void registerPluginCommands(ScriptCommands& commands);
// Hands --ads and --installed to the stand-ins.
void applyPluginOptions(const HostOptions& options);

#include "host/PluginCommands.h"

// Filled in by the plugin stand-ins.
void registerPluginCommands(ScriptCommands&) {}

// Filled in by the plugin stand-ins.
void applyPluginOptions(const HostOptions&) {}

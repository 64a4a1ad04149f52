/*
 * Starts the game for the host with the chosen server address and gives scripts a command that
 * opens a notification from a file.
 */
#include "host/AppFactory.h"

#include <filesystem>
#include <string>

#include "game/app/AppEntry.h"
#include "game/app/GameApplication.h"
#include "game/promo/Promoly.h"
#include "host/HostOptions.h"
#include "host/ScriptCommands.h"
#include "plugins/desktop/DesktopScript.h"

engine::Application& createApplication(const HostOptions& options) {
    // Set first, so that code run by start() already finds the address.
    Promoly::setServerAddress(options.server);
    return *AppEntry::start();
}

void registerApplicationCommands(ScriptCommands& commands, const HostOptions& options) {
    // A relative notification file lies beside the script that names it.
    std::error_code error;
    // Without a script file the current folder is the base. An absolute name given to the command
    // replaces the base when the two are joined.
    const std::filesystem::path scriptFolder =
        options.scriptFile.empty() ? std::filesystem::current_path(error)
                                   : std::filesystem::absolute(options.scriptFile, error).parent_path();
    const std::string server = options.server;
    // Folder and server are captured as copies, since the command runs later. An empty result
    // means success.
    commands.add("notify", [scriptFolder, server](const std::string& file) {
        if (file.empty()) return std::string("notify: the file name is missing");
        const std::filesystem::path path = scriptFolder / file;
        std::error_code missing;
        if (!std::filesystem::is_regular_file(path, missing)) {
            return "notify: cannot read \"" + file + "\" (a path relative to the script's folder)";
        }
        if (!plugins::DesktopScript::openNotification(path.string(), server)) {
            return std::string("notify: nothing listens to push notifications");
        }
        return std::string();
    });
}

/*
 * Maps picture paths of the default theme to those of the chosen theme.
 */
#include "game/ui/Theme.h"

#include "game/data/DataGameManager.h"

namespace {
const std::string kDefaultFolder = "res/";
const std::string kChristmasFolder = "res/Theme_Christmast/";
}  // namespace

std::string Theme::path(const std::string& defaultPath, int idTheme) {
    // Paths that do not begin with "res/" come back unchanged in either theme.
    if (idTheme != kChristmas || defaultPath.compare(0, kDefaultFolder.size(), kDefaultFolder) != 0) {
        return defaultPath;
    }
    // "res/mute.png" becomes "res/Theme_Christmast/mute.png".
    return kChristmasFolder + defaultPath.substr(kDefaultFolder.size());
}

std::string Theme::path(const std::string& defaultPath) {
    return path(defaultPath, DataGameManager::getInstance()->getIdTheme());
}

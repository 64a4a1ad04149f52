#pragma once

#include <string>

// Themed pictures: a picture of the default theme at "res/<name>" has its
// Christmas version at "res/Theme_Christmast/<name>". A node picks its picture
// from the theme when it is built; nodes already built keep theirs.
class Theme {
public:
    static constexpr int kDefault = 0;
    static constexpr int kChristmas = 1;

    // The path of a default-theme picture ("res/...") in theme `idTheme`.
    static std::string path(const std::string& defaultPath, int idTheme);
    // The same for the theme chosen now (DataGameManager::getIdTheme()).
    static std::string path(const std::string& defaultPath);
};

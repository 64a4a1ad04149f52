#pragma once

#include <string>
#include <vector>

// Checks that an assets folder holds every shipped resource the game needs
// before its first frame, reading headers and schemas only (a few
// milliseconds): the pictures the menu draws (PNG signature), the font
// (TrueType header), both question banks (open as SQLite, hold their tables)
// and both parameter files (parse as JSON arrays).
class ShippedAssetCheck {
public:
    // "" when every resource is there and sound; otherwise the first file
    // that is missing, unreadable or damaged, and what is wrong with it.
    static std::string problem(const std::string& folder);

private:
    static std::string checkPictures(const std::string& folder);
    static std::string checkFont(const std::string& folder);
    static std::string checkBank(const std::string& folder, const char* name,
                                 const std::vector<std::string>& tables);
    static std::string checkParams(const std::string& folder, const char* name);
};

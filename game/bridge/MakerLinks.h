#pragma once

// Addresses of the maker's own: its web site, the game's app-link page that
// shares point at, and the built-in defaults of the promoted-app settings that
// the promotion server replaces.
struct MakerLinks {
    static constexpr const char* kWebSite = "https://quorro.studio/";
    static constexpr const char* kAppLink = "https://quorro.studio/mindrung";
    static constexpr const char* kDefaultLinkWeb = "https://quorro.studio/gift";
    static constexpr const char* kDefaultLinkInstall =
        "https://play.google.com/store/apps/details?id=studio.quorro.zodivarizo";
    static constexpr const char* kDefaultPackageInstall = "quorrozodivarizo://";
};

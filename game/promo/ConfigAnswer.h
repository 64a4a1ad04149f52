#pragma once

#include <optional>
#include <string>

// The configuration answer (cmd 0) as read from its body: the ban and update
// flags, this app's server identity, and the remote settings held as JSON text
// under "config". A body that is not a JSON object has none of the keys.
struct ConfigAnswer {
    // The body was JSON (of any kind).
    bool parsed = false;
    bool isBan = false;
    bool isUpdate = false;
    std::optional<std::string> idApp;
    std::optional<std::string> linkApk;

    // The "config" text parsed; without it none of the settings below applies
    // and the event is 0.
    bool hasConfig = false;
    int event = 0;
    int showAd = 0;
    std::optional<bool> isReview;
    std::optional<std::string> linkWeb;
    std::optional<std::string> linkInstall;
    std::optional<std::string> packageInstall;

    static ConfigAnswer parse(const std::string& body);
};

#pragma once

// Every key the game keeps in the persistent key-value store.
struct StoreKeys {
    static constexpr const char* kIdTheme = "idTheme";                // int, 0 normal, 1 Christmas
    static constexpr const char* kEmail = "email";                    // string, player identity
    static constexpr const char* kLinkWeb = "linkWeb";                // string, menu web view page
    static constexpr const char* kLinkInstall = "linkInstall";        // string, promoted app install link
    static constexpr const char* kPackageInstall = "packageInstall";  // string, promoted app identifier
    static constexpr const char* kEvents = "events";                  // string (JSON), stored server event
    static constexpr const char* kScore = "score";                    // int, the player's money
    static constexpr const char* kAvatar = "avatar";                  // int, chosen avatar picture
    static constexpr const char* kCountOpen = "keyCountOpen";         // int, menu openings since a promotion
    static constexpr const char* kRated = "rateZODIVarizo";  // bool, the player accepted the rate prompt
    static constexpr const char* kFinishedRounds = "finishedRounds";  // int, rounds finished with money won
    static constexpr const char* kRatePromptShown =
        "ratePromptShown";  // bool, the rate prompt has been shown
};

#pragma once

#include <string>

// Static calls into the app's Java activity. With a Java VM they are static JNI
// calls on the activity class; without one (the desktop host) they go to the
// desktop activity stand-in. No call waits for the player. A call given a null
// text is logged and skipped (isAppInstalled then answers false).
class NativeAdapter {
public:
    static constexpr const char* kActivityClass = "studio/quorro/mindrung/AppActivity";
    // The maker's page on the store, opened by moreGame.
    static constexpr const char* kMakerStorePage = "https://play.google.com/store/apps/dev?id=QuorroStudio";

    // Opens the store's rating page for this game.
    static void rate();
    static void moreGame();
    // Opens `link`, a store or download address.
    static void install(const char* link);
    // True exactly when the activity reports an app with this identifier installed.
    static bool isAppInstalled(const char* id);
    // An alert with the two texts and a way to open `link`.
    static void showAlert(const char* text1, const char* text2, const char* link, bool flag);
    // A web view with `url` over the game until closeWebView.
    static void openLinkWebView(const char* url);
    static void closeWebView();

    // The class the static methods are looked up on; tests point it elsewhere.
    static void setActivityClass(const char* className);
    static const std::string& getActivityClass();
};

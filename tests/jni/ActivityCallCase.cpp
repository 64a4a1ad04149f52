#include "tests/jni/ActivityCallCase.h"

#include "game/bridge/NativeAdapter.h"

namespace {
const char* const kUpdateText = "Cập nhật để có những tính năng mới nhất bạn nhé";
const char* const kUpdateButton = "Cập nhật";
const char* const kStoreLink = "https://play.google.com/store/apps/details?id=studio.quorro.mindrung";
const char* const kEmojiUrl = "https://quorro.studio/gift?name=qu\xC3\xA0&icon=\xF0\x9F\x8E\x81";
}  // namespace

const std::vector<ActivityCallCase>& ActivityCallCase::all() {
    static const std::vector<ActivityCallCase> cases = {
        {"rate", [] { NativeAdapter::rate(); }, "rateApp", {}},
        {"moreGame", [] { NativeAdapter::moreGame(); }, "openLink", {NativeAdapter::kMakerStorePage}},
        {"install", [] { NativeAdapter::install(kStoreLink); }, "openLink", {kStoreLink}},
        {"isAppInstalled",
         [] { NativeAdapter::isAppInstalled("com.quorro.other"); },
         "isAppInstalled",
         {"com.quorro.other"}},
        {"showAlertFlagFalse",
         [] { NativeAdapter::showAlert(kUpdateText, kUpdateButton, kStoreLink, false); },
         "showAlert",
         {kUpdateText, kUpdateButton, kStoreLink, "false"}},
        {"showAlertFlagTrue",
         [] { NativeAdapter::showAlert("", "OK", kStoreLink, true); },
         "showAlert",
         {"", "OK", kStoreLink, "true"}},
        {"openLinkWebView",
         [] { NativeAdapter::openLinkWebView(kEmojiUrl); },
         "openLinkWebView",
         {kEmojiUrl}},
        {"closeWebView", [] { NativeAdapter::closeWebView(); }, "closeWebView", {}},
    };
    return cases;
}

std::ostream& operator<<(std::ostream& out, const ActivityCallCase& callCase) { return out << callCase.name; }

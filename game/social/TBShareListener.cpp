/*
 * Starts native shares and reacts to their outcome. shareLink() and shareImage() record what is
 * being shared before they call the plugin, and onShareState() later uses that record to decide
 * whether a picture file has to go. Success asks ShareBonus for extra time, whose answer tells
 * whether the picture stays; cancelling deletes it.
 */
#include "game/social/TBShareListener.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "game/social/ShareBonus.h"
#include "plugins/Plugins.h"
#include "plugins/share/ShareInfo.h"
#include "plugins/share/SharePlugin.h"
#include "plugins/share/ShareResponse.h"

using engine::Log;

TBShareListener* TBShareListener::s_instance = nullptr;

namespace {
constexpr const char* kShareMessage = "Test your general knowledge with 10,000 question!";
constexpr const char* kShareTitle = "Quorro Mindrung";
constexpr int kLinkShare = 0;
constexpr int kImageShare = 1;
}  // namespace

TBShareListener* TBShareListener::getInstance() {
    // Created on first use and not deleted here, so the pointer stays valid for later callers.
    if (!s_instance) s_instance = new TBShareListener();
    return s_instance;
}

void TBShareListener::shareLink(const std::string& link) {
    // Marks the last share as a link, so that its outcome does not delete a picture.
    shareType = kLinkShare;
    plugins::Plugins::share().nativeShare(plugins::ShareInfo{kShareMessage, kShareTitle, "", link});
}

void TBShareListener::shareImage(const std::string& image, const std::string& title,
                                 const std::string& text) {
    // Type, count and path are set before the plugin call, so they are in place whenever the
    // outcome is reported.
    shareType = kImageShare;
    ++shareCount;
    filePath = image;
    plugins::Plugins::share().nativeShare(plugins::ShareInfo{text, title, image, ""});
}

void TBShareListener::deleteFileShare() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The type check matters because filePath can still name an earlier picture after a link
    // share.
    if (shareType == kImageShare && !filePath.empty() && files->isFileExist(filePath)) {
        if (!files->removeFile(filePath))
            engine::Log::print("cannot remove the shared picture %s", filePath.c_str());
        // Forgetting the path, even when removal failed, makes a second outcome for the same share
        // do nothing here.
        filePath.clear();
    }
}

void TBShareListener::onShareState(const plugins::ShareResponse& response) {
    // States 3, 4 and 5 act on the round or the picture; the others are only logged.
    switch (response.state) {
        case 0:
            Log::print("SharePlugin::onShareState none");
            break;
        case 1:
            Log::print("SharePlugin::onShareState unkonw");
            break;
        case 2:
            Log::print("SharePlugin::onShareState begin");
            break;
        case 3:
            Log::print("SharePlugin::onShareState success");
            // A versus round names its next picture after shareCount and keeps it.
            if (!ShareBonus::give()) deleteFileShare();
            break;
        case 4:
            Log::print("SharePlugin::onShareState fail, error:%s", response.error.c_str());
            // A failure without an error text deletes the picture. One whose error contains
            // "facebook.Messenger" gives the bonus and leaves the file, and any other error does
            // neither.
            if (response.error.empty()) {
                deleteFileShare();
            } else if (response.error.find("facebook.Messenger") != std::string::npos) {
                ShareBonus::give();
            }
            break;
        case 5:
            Log::print("SharePlugin::onShareState cancelled");
            // No bonus here: a cancelled share only cleans up its picture.
            deleteFileShare();
            break;
        case 6:
            Log::print("SharePlugin::onShareState show pancel %d", response.platform);
            break;
        case 7:
            Log::print("SharePlugin::onShareState show pancel selected %d", response.platform);
            break;
        case 8:
            Log::print("SharePlugin::onShareState show pancel cancelled %d", response.platform);
            break;
        default:
            Log::print("SharePlugin::onShareState");
            break;
    }
}

#pragma once

#include <string>

#include "plugins/share/ShareListener.h"

// Sends link and image shares through the share plugin and handles their
// outcome: a share that succeeds while a round is played gives it extra time.
// One process-wide instance, created by whoever needs it first.
class TBShareListener : public plugins::ShareListener {
public:
    static TBShareListener* getInstance();

    void shareLink(const std::string& link);
    void shareImage(const std::string& image, const std::string& title, const std::string& text);
    // Deletes the last shared picture when the last share was an image.
    void deleteFileShare();
    void onShareState(const plugins::ShareResponse& response) override;

    static TBShareListener* s_instance;

    int shareType = 0;
    int shareCount = 0;
    std::string filePath;
};

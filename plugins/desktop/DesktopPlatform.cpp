#include "plugins/desktop/DesktopPlatform.h"

#include "engine/base/Director.h"

namespace plugins {

DesktopPlatform& DesktopPlatform::getInstance() {
    // Never destroyed: stand-in callbacks may run until the process ends.
    static DesktopPlatform* instance = new DesktopPlatform();
    return *instance;
}

DesktopPlatform::DesktopPlatform()
    : ads_(*this),
      adMob_(*this),
      share_(*this),
      facebook_(*this),
      push_(*this),
      gameServices_(*this),
      analytics_(*this) {}

PlatformOverlay& DesktopPlatform::overlay() {
    engine::Director* director = engine::Director::getInstance();
    if (!overlay_ || director->getOverlay() != overlay_.get()) {
        overlay_ = PlatformOverlay::create();
        director->setOverlay(overlay_.get());
    }
    return *overlay_;
}

void DesktopPlatform::reset() {
    ads_.reset();
    adMob_.reset();
    share_.reset();
    facebook_.reset();
    push_.reset();
    gameServices_.reset();
    analytics_.reset();
    inits_.clear();
    answerObserver_ = nullptr;
    engine::Director* director = engine::Director::getInstance();
    // Removed only while it is still the Director's, so an overlay installed by other code stays.
    if (overlay_ && director->getOverlay() == overlay_.get()) director->setOverlay(nullptr);
    overlay_.reset();
}

}  // namespace plugins

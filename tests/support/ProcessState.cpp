#include "tests/support/ProcessState.h"

#include <chrono>

#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/media/AudioEngine.h"
#include "engine/media/FontCache.h"
#include "engine/media/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/WallClock.h"
#include "game/app/AppEntry.h"
#include "game/bridge/NativeAdapter.h"
#include "game/data/DataGameManager.h"
#include "game/data/DataSubjectManager.h"
#include "game/promo/Promoly.h"
#include "game/social/TBPlayListener.h"
#include "game/social/TBShareListener.h"
#include "plugins/Plugins.h"
#include "plugins/activity/DesktopActivity.h"

namespace testsupport {

void ProcessState::reset() {
    using namespace std::chrono_literals;
    // Network first: a request still running must not answer into the next
    // test, and the answers queued for the main thread hold their targets.
    engine::HttpClient* http = engine::HttpClient::getInstance();
    http->shutdown();
    http->setTimeouts(10s, 30s);
    engine::Director::getInstance()->reset();

    // The game, from its application object down to the data it loaded.
    AppEntry::stop();
    plugins::Plugins::reset();
    delete TBShareListener::s_instance;
    TBShareListener::s_instance = nullptr;
    TBPlayListener::isShowLeaderboard = false;
    Promoly::destroyInstance();
    Promoly::setServerAddress("");
    DataGameManager::destroyInstance();
    DataSubjectManager::destroyInstance();
    NativeAdapter::setActivityClass(NativeAdapter::kActivityClass);
    plugins::DesktopActivity& activity = plugins::DesktopActivity::getInstance();
    activity.clearCalls();
    activity.setInstalledApps({});

    // The engine's stores and caches.
    engine::Application::setGLContextAttrs(engine::GLContextAttrs{});
    engine::WallClock::setSource(nullptr);
    engine::UserDefault::destroyInstance();
    engine::AudioEngine::reset();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::FontCache::getInstance()->removeAllFonts();
    engine::FileUtils::getInstance()->setSearchPaths({});
}

}  // namespace testsupport

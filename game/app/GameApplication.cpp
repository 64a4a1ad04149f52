#include "game/app/GameApplication.h"

#include <memory>

#include "engine/base/Director.h"
#include "engine/base/View.h"
#include "engine/media/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"
#include "game/app/HelloWorld.h"
#include "game/data/DataGameManager.h"
#include "game/data/RewardState.h"
#include "game/promo/AdPlacements.h"
#include "game/promo/Promoly.h"
#include "game/round/TBOneSignalListner.h"
#include "game/social/TBFacebookListener.h"
#include "game/social/TBPlayListener.h"
#include "game/social/TBShareListener.h"
#include "game/ui/StorageNotice.h"
#include "plugins/Plugins.h"
#include "plugins/ads/AdMobPlugin.h"
#include "plugins/ads/AdsPlugin.h"
#include "plugins/analytics/AnalyticsPlugin.h"
#include "plugins/facebook/FacebookPlugin.h"
#include "plugins/gameservices/GameServicesPlugin.h"
#include "plugins/push/PushPlugin.h"
#include "plugins/share/SharePlugin.h"

using engine::Director;
using engine::Log;
using plugins::Plugins;

namespace {
// The listeners live as long as the process, like the plugins they serve; a
// relaunch (tests restart the application) replaces them.
std::unique_ptr<TBOneSignalListner> pushListener;
std::unique_ptr<TBFacebookListener> facebookListener;
std::unique_ptr<TBPlayListener> playListener;

template <typename T>
T* replaceListener(std::unique_ptr<T>& slot) {
    slot = std::make_unique<T>();
    return slot.get();
}
}  // namespace

GameApplication::~GameApplication() { Plugins::adMob().setListener(nullptr); }

void GameApplication::initGLContextAttrs() {
    engine::Application::setGLContextAttrs(engine::GLContextAttrs{});
}

void GameApplication::initPlugins() {
    Plugins::share().init();
    Plugins::share().setListener(TBShareListener::getInstance());
    Plugins::share().setFileProviderAuthorities(kFileProviderAuthority);
    Plugins::analytics().init();
    Plugins::push().init();
    Plugins::push().setListener(replaceListener(pushListener));
    Plugins::facebook().init();
    Plugins::facebook().setListener(replaceListener(facebookListener));
    Plugins::ads().init();
    Plugins::adMob().init();
    Plugins::adMob().setListener(this);
    Plugins::adMob().cache(AdPlacements::kRewarded);
    Plugins::gameServices().init();
    Plugins::gameServices().setListener(replaceListener(playListener));
}

bool GameApplication::applicationDidFinishLaunching() {
    // What a killed run left half written goes before anything is read.
    (void)engine::FileUtils::getInstance()->removeLeftoverTemporaries();
    StorageNotice::install();
    initPlugins();
    Director* director = Director::getInstance();
    if (!director->getView()) director->setView(engine::View::create(kViewName));
    director->setAnimationInterval(kFrameInterval);
    director->getView()->setDesignResolutionSize(engine::kDesignSize.width, engine::kDesignSize.height,
                                                 engine::ResolutionPolicy::EXACT_FIT);
    DataGameManager::getInstance()->initData();
    // Sent once the profile is loaded, so the request carries the player's
    // settled identity; the menu is built before the answer arrives.
    Promoly::GI()->onPostRequestInfoMyApp();
    director->runWithScene(HelloWorld::createScene(false));
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    Promoly* promoly = Promoly::GI();
    if (!promoly->isInterstitialRequested) promoly->reportExit();
    DataGameManager* data = DataGameManager::getInstance();
    if (data->isPlaying) {
        data->lastTimePlaying = engine::WallClock::nowMilliseconds();
        Log::print("lastTimePlaying is %ld", static_cast<long>(data->lastTimePlaying));
    }
}

void GameApplication::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    engine::AudioEngine::resumeBackgroundMusic();
    DataGameManager* data = DataGameManager::getInstance();
    if (data->isPlaying) {
        data->deltaTime = (engine::WallClock::nowMilliseconds() - data->lastTimePlaying) / 1000;
        Log::print("deltaTime is %ld and lastTimePlaying %ld", static_cast<long>(data->deltaTime),
                   static_cast<long>(data->lastTimePlaying));
    }
}

void GameApplication::onAdReceived(const std::string& name) {
    Log::print("admob adViewDidReceiveAd %s", name.c_str());
}

void GameApplication::onAdFailedToReceive(const std::string& name, const std::string& error) {
    Log::print("admob adViewDidFailToReceiveAdWithError %s: ", error.c_str());
    // A rewarded ad that fails while the round waits for it counts as closed
    // without reward, so the round does not wait with its clock stopped.
    DataGameManager* data = DataGameManager::getInstance();
    if (name == AdPlacements::kRewarded && data->rewardState == RewardState::kOffered) {
        data->rewardState = RewardState::kDismissed;
    }
}

void GameApplication::onAdWillPresentScreen(const std::string& name) {
    Log::print("admob adViewWillPresentScreen %s: ", name.c_str());
}

void GameApplication::onAdDidDismissScreen(const std::string& name) {
    DataGameManager* data = DataGameManager::getInstance();
    Log::print("admob adViewDidDismissScreen %s:%d ", name.c_str(), data->rewardState);
    if (name == AdPlacements::kRewarded && data->rewardState != RewardState::kEarned &&
        data->rewardState != RewardState::kUsed) {
        data->rewardState = RewardState::kDismissed;
    }
}

void GameApplication::onAdWillDismissScreen(const std::string& name) {
    Log::print("admob adViewWillDismissScreen %s: ", name.c_str());
}

void GameApplication::onAdWillLeaveApplication(const std::string& name) {
    Log::print("admob adViewWillLeaveApplication %s: ", name.c_str());
}

void GameApplication::onReward(const std::string& name, const std::string&, double) {
    DataGameManager* data = DataGameManager::getInstance();
    data->rewardState = RewardState::kEarned;
    Log::print("admob reward %s:%d ", name.c_str(), data->rewardState);
}

// The main menu's promotion rule: when a house ad or the event banner shows
// instead of the interstitial, the open counter, and the banner dialogs' taps.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "game/app/HelloWorld.h"
#include "game/data/DataGameManager.h"
#include "game/data/StoreKeys.h"
#include "game/promo/Promoly.h"
#include "game/ui/Banner.h"
#include "game/ui/DialogMessage.h"
#include "plugins/Plugins.h"
#include "plugins/activity/DesktopActivity.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "tests/support/GameTest.h"
#include "tests/support/PromoFixtureServer.h"

using engine::Director;
using engine::UserDefault;
using plugins::DesktopActivity;

namespace {

constexpr const char* kStoreLink = "https://store.example/sibling";
constexpr const char* kEventLink = "https://www.example.com/event/1";
constexpr const char* kSibling = "studio.tb.sibling";

class MenuPromotionTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        DataGameManager::destroyInstance();
        DesktopActivity::getInstance().clearCalls();
        DesktopActivity::getInstance().setInstalledApps({});
        plugins::Plugins::desktop().adMob().setAvailability("none");
    }
    void TearDown() override {
        engine::HttpClient::getInstance()->shutdown();
        DataGameManager::destroyInstance();
        DesktopActivity::getInstance().setInstalledApps({});
        Promoly::setServerAddress("");
        GameTest::TearDown();
    }

    static std::string writable(const std::string& name) {
        return engine::FileUtils::getInstance()->getWritablePath() + name;
    }
    static void copyPicture(const std::string& fixtureName, const std::string& name) {
        std::filesystem::copy_file(fixture("promo/default/" + fixtureName), writable(name),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // A house ad whose picture is on disk, as the server's answer leaves it.
    static void prepareHouseAd() {
        copyPicture("house_ad.jpg", "7.jpg");
        Promoly* promoly = Promoly::GI();
        promoly->setIdAppPromoly("7");
        promoly->setPathImagePromoly(writable("7.jpg"));
        promoly->setUniqIdAppPromoly(kSibling);
        promoly->setLinkDownloadGamePromoly(kStoreLink);
    }

    // The server's current event `id` of `type`, in `state`.
    static void prepareEvent(int id, int type, int state, const std::string& banner = "") {
        DataGameManager* data = DataGameManager::getInstance();
        data->setIdEvent(id);
        data->currentEvent = std::make_unique<Events>();
        data->currentEvent->setIdEvent(id);
        data->currentEvent->setTypeEvent(type);
        data->currentEvent->setState(state);
        data->currentEvent->setLinkEvent(kEventLink);
        data->currentEvent->setLinkBanner(banner);
    }

    // Builds and runs a menu scene; returns the banner dialog on it, if any.
    DialogMessage* buildMenu() {
        Director::getInstance()->runWithScene(HelloWorld::createScene(false));
        frames(1);
        HelloWorld* menu = runningLayer<HelloWorld>();
        if (!menu) return nullptr;
        for (engine::Node* child : menu->getChildren()) {
            if (auto* dialog = dynamic_cast<DialogMessage*>(child)) return dialog;
        }
        return nullptr;
    }

    static int counter() { return UserDefault::getInstance()->getIntegerForKey(StoreKeys::kCountOpen, 0); }
    static size_t opened(const std::string& link) {
        size_t n = 0;
        for (const auto& call : DesktopActivity::getInstance().getCalls())
            n += call.method == "openLink" && call.args == std::vector<std::string>{link};
        return n;
    }

    // Runs frames until every request sent has been answered (at most 10 s).
    void settleNetwork() {
        for (int i = 0; i < 2000 && engine::HttpClient::getInstance()->getPendingCount() > 0; ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(engine::HttpClient::getInstance()->getPendingCount(), 0u);
    }
};

TEST_F(MenuPromotionTest, ShowAdAndTheOpenCounterDecideBetweenHouseAdAndInterstitial) {
    struct Case {
        const char* name;
        int showAd;
        int counterBefore;
        bool installed;
        bool dialog, interstitial;
        int counterAfter;
    };
    const Case cases[] = {
        {"showAd 0", 0, 5, false, false, true, 6},
        {"showAd 10", 10, 0, false, true, false, -100},
        {"counter 4 with showAd 1", 1, 4, false, true, false, -100},
        {"advertised app installed", 10, 0, true, false, false, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepareHouseAd();
        DesktopActivity::getInstance().setInstalledApps(c.installed ? std::vector<std::string>{kSibling}
                                                                    : std::vector<std::string>{});
        DataGameManager::getInstance()->setShowAd(c.showAd);
        UserDefault::getInstance()->setIntegerForKey(StoreKeys::kCountOpen, c.counterBefore);
        Promoly::GI()->isInterstitialRequested = false;
        DialogMessage* dialog = buildMenu();
        EXPECT_EQ(dialog != nullptr, c.dialog);
        EXPECT_EQ(Promoly::GI()->isInterstitialRequested, c.interstitial);
        EXPECT_EQ(counter(), c.counterAfter);
        if (dialog) {
            EXPECT_EQ(dialog->banner->getFileName(), writable("7.jpg"));
        }
    }
}

TEST_F(MenuPromotionTest, AFinishedEventGivesWayToTheHouseAd) {
    prepareHouseAd();
    copyPicture("event_1_banner.jpg", "event_3.jpg");
    prepareEvent(3, 1, 2);
    DataGameManager::getInstance()->setShowAd(10);
    DialogMessage* dialog = buildMenu();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->banner->getFileName(), writable("7.jpg"));
    EXPECT_EQ(counter(), -100);
}

TEST_F(MenuPromotionTest, AMissingEventBannerIsDownloadedAndShownAtTheNextBuild) {
    testsupport::PromoFixtureServer server(dataDir() + "fixtures");
    prepareEvent(1, 0, 0, server.baseUrl() + "/event_1_banner.jpg");
    DataGameManager::getInstance()->setShowAd(10);
    EXPECT_EQ(buildMenu(), nullptr);
    EXPECT_EQ(Promoly::GI()->getPathImageEvent(), writable("event_1.jpg"));
    settleNetwork();
    EXPECT_EQ(server.count("/event_1_banner.jpg"), 1u);
    DialogMessage* dialog = buildMenu();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->banner->getFileName(), writable("event_1.jpg"));
    EXPECT_TRUE(DataGameManager::getInstance()->currentEvent->isShowing);
    // The event path leaves the counter running.
    EXPECT_EQ(counter(), 2);
}

TEST_F(MenuPromotionTest, TheEventBannerTapOpensItsLinkAndMovesTheEventOn) {
    struct Case {
        const char* name;
        int type;
        bool closeInstead;
        int state;
        bool showsAgain;
    };
    const Case cases[] = {
        {"type 0 tapped", 0, false, 1, true},
        {"type 1 tapped", 1, false, 2, false},
        {"closed", 1, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copyPicture("event_1_banner.jpg", "event_1.jpg");
        prepareEvent(1, c.type, 0);
        DataGameManager::getInstance()->setShowAd(10);
        DesktopActivity::getInstance().clearCalls();
        DialogMessage* dialog = buildMenu();
        ASSERT_NE(dialog, nullptr);
        if (c.closeInstead) {
            tapNode(dialog->getBtnX());
        } else {
            // The banner lies over the start button: the round must not start.
            tap(360, 640);
        }
        advance(1);
        ASSERT_NE(runningLayer<HelloWorld>(), nullptr);
        EXPECT_EQ(opened(kEventLink), c.closeInstead ? 0u : 1u);
        const Events* event = DataGameManager::getInstance()->currentEvent.get();
        EXPECT_EQ(event->getStateEvent(), c.state);
        EXPECT_FALSE(event->isShowing);
        EXPECT_EQ(buildMenu() != nullptr, c.showsAgain);
    }
}

TEST_F(MenuPromotionTest, ATouchThatSlidesOntoTheBannerDoesNothing) {
    prepareHouseAd();
    DataGameManager::getInstance()->setShowAd(10);
    engine::RefPtr<DialogMessage> dialog(buildMenu());
    ASSERT_NE(dialog.get(), nullptr);
    down(20, 20);
    move(360, 640);
    up(360, 640);
    frames(1);
    EXPECT_EQ(opened(kStoreLink), 0u);
    EXPECT_EQ(dialog->getParent(), runningLayer<HelloWorld>());
    // A touch that begins on it opens the store link and closes the ad.
    down(360, 640);
    EXPECT_EQ(opened(kStoreLink), 1u);
    up(360, 640);
    frames(1);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

}  // namespace

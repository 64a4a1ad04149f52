// The promotion client against the promotion test server: the configuration
// answer, the decision of what to fetch next, the house ad and its picture,
// the event description, and the server's faults.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/media/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "game/data/DataGameManager.h"
#include "game/promo/Promoly.h"
#include "plugins/Plugins.h"
#include "plugins/activity/DesktopActivity.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "tests/support/GameTest.h"
#include "tests/support/PromoFixtureServer.h"

using engine::UserDefault;
using plugins::DesktopActivity;
using promoserver::PromoServer;

namespace {

// Drives the promotion client through simulated start-ups against a fixture server and checks what
// each leaves behind. A test puts JSON documents or faults on the server, drops the singletons
// that must begin anew, sends the configuration request and runs frames until the HTTP client has
// nothing pending. It then looks at Promoly, DataGameManager, the user defaults, the writable
// folder, the log and the server's request record. User defaults, saved files and request counts
// outlive the singletons, so looped cases set, remove or subtract what an earlier case left.
constexpr const char* kConfigRequest = "/Promoly/processRequest.php?cmd=0";
constexpr const char* kHouseAdRequest = "/Promoly/processRequest.php?cmd=1";
// The event request goes on with a query such as ?idEvent=5&orientation=ver and is still counted
// under this text, so the constant is only the beginning of what is sent.
constexpr const char* kEventRequest = "/Promoly/getEvent.php";

class PromotionServerTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Singletons live as long as the process, so an instance left by an earlier test would
        // bring its event and settings along.
        DataGameManager::destroyInstance();
        DesktopActivity::getInstance().clearCalls();
        // The server has to exist before the next line reads its base URL. Creating it here gives
        // every test its own request record.
        server_.emplace(dataDir() + "fixtures");
        Promoly::setServerAddress(server_->baseUrl());
    }
    void TearDown() override {
        // The fault test shortens these timeouts on the shared client. Restoring them here also
        // covers a test that stopped early at a failed assertion.
        engine::HttpClient::getInstance()->setTimeouts(std::chrono::seconds(10), std::chrono::seconds(30));
        // The client stops while the server still exists, so no request is left talking to a
        // server that is being destroyed.
        engine::HttpClient::getInstance()->shutdown();
        server_.reset();
        DataGameManager::destroyInstance();
        Promoly::setServerAddress("");
        GameTest::TearDown();
    }

    // Runs frames until every request sent has been answered (at most 10 s).
    void settleNetwork() {
        // Answers set off further requests: configuration, then house ad, then picture. The count
        // is read between frames, so a follow-up has to be sent in the same frame that handles the
        // answer before it, or the loop would end too soon.
        for (int i = 0; i < 2000 && engine::HttpClient::getInstance()->getPendingCount() > 0; ++i) {
            frames(1);
            // Frames alone can pass faster than real time; the sleep gives the network time to
            // answer. 2000 rounds of 5 ms make up the 10 s.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A fatal assertion leaves only this helper: the test is marked as failed, but its caller
        // carries on with the next statement.
        ASSERT_EQ(engine::HttpClient::getInstance()->getPendingCount(), 0u);
    }

    // A start-up: the stored event is loaded and the configuration asked for.
    void start() {
        // The order matters, because the event number in the answer is judged against the stored
        // event and its state. Singletons are not reset here; a test that needs fresh ones
        // destroys them first.
        DataGameManager::getInstance()->initData();
        Promoly::GI()->onPostRequestInfoMyApp();
        settleNetwork();
    }

    // A configuration answer whose "config" text is `config`.
    static std::string configWith(const std::string& outer, const std::string& config) {
        // The configuration is JSON carried as text inside the outer JSON, so its quotes need a
        // backslash: {"event":0} becomes "config":"{\"event\":0}". Only quotes are escaped, so
        // `config` must hold no backslashes or line breaks.
        std::string escaped;
        for (char c : config) escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
        // `outer` is a bare list of members without braces; the comma is added only when there is
        // something to separate.
        return "{" + outer + (outer.empty() ? "" : ",") + "\"config\":\"" + escaped + "\"}";
    }

    static size_t alerts() {
        size_t n = 0;
        // The comparison adds 1 or 0. The count covers the calls recorded since the last
        // clearCalls().
        for (const auto& call : DesktopActivity::getInstance().getCalls()) n += call.method == "showAlert";
        return n;
    }

    static std::string writable(const std::string& name) {
        return engine::FileUtils::getInstance()->getWritablePath() + name;
    }

    std::optional<testsupport::PromoFixtureServer> server_;
};

TEST_F(PromotionServerTest, TheBanFlagRaisesTheUpdatePromptWithTheAnswersLink) {
    struct Case {
        const char* name;
        const char* outer;
        bool banned;
    };
    // Only a JSON true counts as a ban; an absent flag and the text "true" both leave the player
    // unbanned.
    const Case cases[] = {
        {"ban true", R"("isBan":true,"linkApk":"https://store.example/update")", true},
        {"ban false", R"("isBan":false,"linkApk":"https://store.example/update")", false},
        {"ban absent", R"("linkApk":"https://store.example/update")", false},
        {"ban as text", R"("isBan":"true","linkApk":"https://store.example/update")", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the alert of the first case would still be counted in the later ones, and
        // front() below might return an older call.
        DesktopActivity::getInstance().clearCalls();
        server_->write("config.json", configWith(c.outer, R"({"event":0})"));
        // The first case sets the ban, so a kept instance could carry it into the cases that
        // expect none.
        Promoly::destroyInstance();
        start();
        EXPECT_EQ(Promoly::GI()->getIsBan(), c.banned);
        EXPECT_TRUE(Promoly::GI()->checkNetwork());
        ASSERT_EQ(alerts(), c.banned ? 1u : 0u);
        if (!c.banned) continue;
        const DesktopActivity::Call alert = DesktopActivity::getInstance().getCalls().front();
        EXPECT_EQ(alert.args,
                  (std::vector<std::string>{"Cập nhật để có những tính năng mới nhất bạn nhé", "Cập nhật",
                                            "https://store.example/update", "false"}));
        // On the desktop the prompt is the overlay's; its button opens the link.
        ASSERT_TRUE(DesktopActivity::getInstance().isAlertShown());
        const plugins::OverlayPanel* panel = plugins::Plugins::desktop().overlay().shownPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->title, alert.args[0]);
        ASSERT_EQ(panel->choices.size(), 1u);
        EXPECT_EQ(panel->choices[0].title, "Cập nhật");
        // The action is copied out of the panel before it runs, since running it closes the alert
        // and may take the panel with it.
        const std::function<void()> answer = panel->choices[0].action;
        answer();
        EXPECT_FALSE(DesktopActivity::getInstance().isAlertShown());
        EXPECT_EQ(DesktopActivity::getInstance().getCalls().back(),
                  (DesktopActivity::Call{"openLink", {"https://store.example/update"}}));
    }
}

TEST_F(PromotionServerTest, TheConfigurationAppliesTheRemoteSettings) {
    // The outer members are read back from Promoly, those in the config text from DataGameManager,
    // except linkInstall and packageInstall, which land in the user defaults. The member "extra"
    // stands for a key the checks do not know.
    server_->write(
        "config.json",
        configWith(R"("idApp":"quorro-7","linkApk":"https://store.example/me","isUpdate":true)",
                   R"({"event":0,"showad":4,"isReview":false,"linkWeb":"https://w.example",)"
                   R"("linkInstall":"https://i.example","packageInstall":"studio.sibling","extra":1})"));
    start();
    DataGameManager* data = DataGameManager::getInstance();
    Promoly* promoly = Promoly::GI();
    EXPECT_EQ(promoly->getIdMyApp(), "quorro-7");
    EXPECT_EQ(promoly->getLinkMyApp(), "https://store.example/me");
    EXPECT_TRUE(promoly->getIsUpdate());
    EXPECT_EQ(data->getShowAd(), 4);
    EXPECT_EQ(data->getIdEvent(), 0);
    EXPECT_FALSE(data->isReview);
    EXPECT_EQ(data->getLinkWeb(), "https://w.example");
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("linkInstall", ""), "https://i.example");
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("packageInstall", ""), "studio.sibling");
    // The house-ad request carries the identity just learned, with local 0.
    ASSERT_EQ(server_->count(kHouseAdRequest), 1u);
    // Requests are kept in order of arrival: index 0 is the configuration, index 1 the house ad
    // that event 0 leads to.
    EXPECT_NE(server_->requests()[1].find("&local=0&idapp=quorro-7&country=&orientation=ver"),
              std::string::npos);
    EXPECT_TRUE(logged("quorro-7 idmyapp "));
}

TEST_F(PromotionServerTest, AConfigThatDoesNotParseOrHasWrongTypesCountsAsEventZero) {
    struct Case {
        const char* name;
        std::string body;
        int showAd;  // as left by the answer; the data manager starts at 0
        bool review;
    };
    // A wrong type is not the same as a missing key. The text "3" leaves showad at 0, but the
    // number 1 for isReview turns review off, while the three answers without a usable config
    // leave it on.
    const Case cases[] = {
        {"config not JSON", configWith("", "{\"event\":5"), 0, true},
        {"config not a string", R"({"config":{"event":5,"showad":3}})", 0, true},
        {"body not JSON", "<html>", 0, true},
        {"wrong key types",
         configWith(R"("idApp":7,"linkApk":[])", R"({"event":"5","showad":"3","isReview":1})"), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Event 5 is stored as new on purpose. Were the 5 in a broken config accepted, it would
        // match and nothing would be fetched, so the house-ad request below shows that event 0 was
        // assumed.
        UserDefault::getInstance()->setStringForKey("events", R"({"i":5,"s":0})");
        server_->write("config.json", c.body);
        DataGameManager::destroyInstance();
        Promoly::destroyInstance();
        // The server counts over the whole test, so each case compares with the number before its
        // own start.
        const size_t houseAds = server_->count(kHouseAdRequest);
        start();
        EXPECT_EQ(server_->count(kHouseAdRequest), houseAds + 1);
        EXPECT_EQ(server_->count(kEventRequest), 0u);
        // The fallback "x" would come back if the key were missing, so this also shows that the
        // key is still present.
        EXPECT_EQ(UserDefault::getInstance()->getStringForKey("events", "x"), "");
        EXPECT_EQ(DataGameManager::getInstance()->currentEvent->getIdEvent(), 0);
        EXPECT_EQ(DataGameManager::getInstance()->getShowAd(), c.showAd);
        EXPECT_EQ(DataGameManager::getInstance()->isReview, c.review);
        EXPECT_EQ(Promoly::GI()->getIdMyApp(), "");
    }
}

TEST_F(PromotionServerTest, TheCurrentEventsStateDecidesWhatIsFetched) {
    struct Case {
        const char* name;
        const char* stored;
        bool showing;
        size_t houseAds, events;
    };
    // In the stored text, i is the event number and s its state. The configuration names event 5:
    // if 5 is stored, only state 2 leads to a house ad; if 4 is stored, the description of 5 is
    // fetched, unless a dialog is showing.
    const Case cases[] = {
        {"same event, new", R"({"i":5,"s":0})", false, 0, 0},
        {"same event, tapped", R"({"i":5,"s":1})", false, 0, 0},
        {"same event, finished", R"({"i":5,"s":2})", false, 1, 0},
        {"another event", R"({"i":4,"s":2})", false, 0, 1},
        {"another event while its dialog shows", R"({"i":4,"s":0})", true, 0, 0},
    };
    server_->write("config.json", configWith("", R"({"event":5,"showad":1})"));
    server_->write("event_5.json", R"({"id":"5","banner":"{{server}}/event_1_banner.jpg"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefault::getInstance()->setStringForKey("events", c.stored);
        DataGameManager::destroyInstance();
        DataGameManager* data = DataGameManager::getInstance();
        // start() does not fit here: isShowing has to be set after the stored event is loaded and
        // before the configuration is asked for.
        data->initEvent();
        data->currentEvent->isShowing = c.showing;
        const size_t houseAds = server_->count(kHouseAdRequest);
        const size_t events = server_->count(kEventRequest);
        Promoly::GI()->onPostRequestInfoMyApp();
        settleNetwork();
        EXPECT_EQ(server_->count(kHouseAdRequest) - houseAds, c.houseAds);
        EXPECT_EQ(server_->count(kEventRequest) - events, c.events);
        // This is the number the configuration named, not that of the loaded event: it is 5 even
        // in the last case, where event 4 stays on show and nothing is fetched.
        EXPECT_EQ(data->getIdEvent(), 5);
    }
    EXPECT_TRUE(logged("urlinfo /Promoly/getEvent.php?idEvent=5&orientation=ver"));
}

TEST_F(PromotionServerTest, AHouseAdPictureIsDownloadedOnceAndSavedAsJpeg) {
    // Nothing is written beforehand, so the fixture folder's own documents supply the house ad
    // with id 7.
    start();
    Promoly* promoly = Promoly::GI();
    EXPECT_EQ(server_->count("/house_ad.jpg"), 1u);
    EXPECT_EQ(promoly->getIdAppPromoly(), "7");
    EXPECT_EQ(promoly->getUniqIdAppPromoly(), "studio.tb.sibling");
    EXPECT_EQ(promoly->getLinkDownloadGamePromoly(),
              "https://play.example.com/store/apps/details?id=studio.tb.sibling");
    EXPECT_EQ(promoly->getPathImagePromoly(), writable("7.jpg"));
    EXPECT_TRUE(promoly->getIsLoadFinish());
    engine::RefPtr<engine::Image> saved(engine::Image::createWithImageData(
        engine::FileUtils::getInstance()->getDataFromFile(writable("7.jpg"))));
    ASSERT_NE(saved.get(), nullptr);
    // JPEG has no alpha channel, so finding one would mean the picture was saved in another
    // format.
    EXPECT_FALSE(saved->hasAlphaChannel());
    // The dotted name belongs to the partial download and must be gone once the picture is
    // complete.
    EXPECT_FALSE(std::filesystem::exists(writable(".7.jpg")));

    // The next start finds the picture and downloads nothing.
    Promoly::destroyInstance();
    // Both singletons are dropped but the writable folder is kept, so only the file on disk can
    // spare the second download.
    DataGameManager::destroyInstance();
    start();
    EXPECT_EQ(server_->count("/house_ad.jpg"), 1u);
    EXPECT_EQ(Promoly::GI()->getPathImagePromoly(), writable("7.jpg"));
    EXPECT_TRUE(Promoly::GI()->getIsLoadFinish());
}

TEST_F(PromotionServerTest, PictureNamesFromTheServerStayInTheWritableFolder) {
    struct Case {
        const char* id;
        bool kept;  // used as the file name as it is
    };
    // A name over 255 bytes cannot be saved; a leading dot would meet the
    // partial download's hidden file.
    const std::string longId(300, 'a');
    const Case cases[] = {{"ad-7_b", true},  {"../../escape", false}, {"a/b", false}, {"", false},
                          {"é", false},      {".7", false},           {"..", false},  {longId.c_str(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id).substr(0, 20));
        // The id goes into the JSON unescaped, so the ids in the table must hold no quotes or
        // backslashes.
        server_->write("promoly.json", std::string(R"({"id":")") + c.id +
                                           R"(","unique_id":"u","linkImage":"{{server}}/house_ad.jpg"})");
        Promoly::destroyInstance();
        start();
        const std::filesystem::path saved = Promoly::GI()->getPathImagePromoly();
        // parent_path() drops the trailing slash that the writable path ends with, so it is put
        // back before comparing.
        EXPECT_EQ(saved.parent_path().string() + "/", engine::FileUtils::getInstance()->getWritablePath());
        EXPECT_TRUE(std::filesystem::exists(saved));
        // A kept id gives exactly id plus ".jpg"; a refused one must give another name. For ids
        // with a slash this holds anyway, since filename() contains none, so there the folder
        // check above does the work.
        EXPECT_EQ(saved.filename() == std::string(c.id) + ".jpg", c.kept);
        // Even the 300-byte id has to end up under a short name, extension included.
        EXPECT_LT(saved.filename().string().size(), 64u);
        EXPECT_NE(saved.filename().string()[0], '.');
    }
}

TEST_F(PromotionServerTest, AFailedDownloadLeavesNoPictureAndLoadFinishFalse) {
    struct Case {
        const char* name;
        std::optional<PromoServer::Fault> fault;  // none: the picture is missing (404)
    };
    const Case cases[] = {{"missing", std::nullopt},
                          {"truncated", PromoServer::Fault::Truncated},
                          {"garbage", PromoServer::Fault::Garbage},
                          {"oversized", PromoServer::Fault::Oversized},
                          {"refused", PromoServer::Fault::Refuse}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults stay set on the server until cleared, so the previous case's fault would
        // otherwise apply here too.
        server_->server().clearFaults();
        if (c.fault) server_->server().setFault("house_ad.jpg", *c.fault);
        server_->write("promoly.json", std::string(R"({"id":"7","unique_id":"u","linkImage":"{{server}}/)") +
                                           (c.fault ? "house_ad.jpg" : "none.jpg") + "\"}");
        Promoly::destroyInstance();
        start();
        EXPECT_FALSE(Promoly::GI()->getIsLoadFinish());
        // This also keeps the cases independent: a 7.jpg left behind would be found by the next
        // start, which would then download nothing.
        EXPECT_FALSE(std::filesystem::exists(writable("7.jpg")));
        EXPECT_FALSE(std::filesystem::exists(writable(".7.jpg")));
    }
    // The log gathers over the whole loop, so the messages are checked once at the end. The
    // truncated case has no message of its own here.
    EXPECT_TRUE(logged("error buffer: HTTP status 404"));
    EXPECT_TRUE(logged("picture 7.jpg not saved"));
    EXPECT_TRUE(logged("error buffer: Maximum file size exceeded"));
    EXPECT_TRUE(logged("Couldn't connect to server"));
}

TEST_F(PromotionServerTest, TheEventDescriptionReplacesTheCurrentEvent) {
    struct Case {
        const char* name;
        const char* body;
        int id, type, reward;
        bool download;
    };
    // An id given as a number reads as 0, yet the rest still applies and the banner is saved as
    // event_0.jpg. Numbers in text are read from the front, so " -3x" gives -3, and 99999999999 is
    // held at INT_MAX. Without a package no banner is downloaded, even when one is named.
    const Case cases[] = {
        {"id as text",
         R"({"id":"12","banner":"{{server}}/event_1_banner.jpg","linkEvent":"https://e.example",)"
         R"("name":"Week","typeEvent":"1","reward":"500","package":"p"})",
         12, 1, 500, true},
        {"id as a number",
         R"({"id":12,"typeEvent":" -3x","package":"p","banner":"{{server}}/event_1_banner.jpg"})", 0, -3, 0,
         true},
        {"no package", R"({"id":"12","banner":"{{server}}/event_1_banner.jpg","reward":"500"})", 12, 0, 500,
         false},
        {"numbers beyond the int range", R"({"id":"12","typeEvent":"99999999999","reward":"-99999999999"})", 12,
         INT_MAX, INT_MIN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A banner left by the previous case would make the file check below meaningless. Both
        // names are removed because the id read from the answer is either 12 or 0.
        std::filesystem::remove(writable("event_12.jpg"));
        std::filesystem::remove(writable("event_0.jpg"));
        server_->write("config.json", configWith("", R"({"event":12})"));
        server_->write("event_12.json", c.body);
        DataGameManager::destroyInstance();
        Promoly::destroyInstance();
        const int moneyBefore = UserDefault::getInstance()->getIntegerForKey("score", 0);
        start();
        // Taken only after start(), because the answer replaces the current event and an earlier
        // pointer could be left dangling.
        const Events* event = DataGameManager::getInstance()->currentEvent.get();
        EXPECT_EQ(event->getIdEvent(), c.id);
        EXPECT_EQ(event->getTypeEvent(), c.type);
        EXPECT_EQ(event->getReward(), c.reward);
        EXPECT_EQ(event->getStateEvent(), 0);
        const std::string banner = writable("event_" + std::to_string(c.id) + ".jpg");
        EXPECT_EQ(std::filesystem::exists(banner), c.download);
        if (c.id == 12) {
            EXPECT_EQ(Promoly::GI()->getPathImageEvent(), banner);
        }
        // Load-finish follows the picture, not the description: an event that was read correctly
        // but downloads no banner leaves it false.
        EXPECT_EQ(Promoly::GI()->getIsLoadFinish(), c.download);
        // The reward is stored, never paid.
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("score", 0), moneyBefore);
    }
}

TEST_F(PromotionServerTest, ServerFaultsAreLoggedAndTheFrameLoopRunsOn) {
    struct Fault {
        PromoServer::Fault fault;
        const char* error;  // in the logged text; "": the route's own
    };
    const Fault faults[] = {
        {PromoServer::Fault::Refuse, "Couldn't connect to server"},
        {PromoServer::Fault::Stall, "error buffer: Operation timed out"},
        {PromoServer::Fault::Truncated, "error buffer: transfer closed with"},
        {PromoServer::Fault::Oversized, "error buffer: Maximum file size exceeded"},
        {PromoServer::Fault::Garbage, ""},
    };
    struct Route {
        const char* route;
        int event;            // named by the configuration
        const char* notJson;  // logged for a garbage answer
    };
    // The event number steers the client to the route under test: 0 leads on to the house ad
    // (cmd1), while 1 differs from the stored event 4 and so leads to the event description.
    const Route routes[] = {
        {"cmd0", 0, "configuration answer is not JSON"},
        {"cmd1", 0, "promoly answer is not JSON"},
        {"event", 1, "event answer is not JSON"},
    };
    // A stalled answer ends only by timeout. With these values each stall costs under a second
    // instead of the usual 10 or 30; TearDown() puts the usual values back.
    engine::HttpClient::getInstance()->setTimeouts(std::chrono::milliseconds(300),
                                                   std::chrono::milliseconds(600));
    for (const Route& r : routes) {
        server_->write("config.json", configWith("", "{\"event\":" + std::to_string(r.event) + "}"));
        for (const Fault& f : faults) {
            SCOPED_TRACE(std::string(r.route) + " fault " + std::to_string(static_cast<int>(f.fault)));
            // Restarting the capture keeps a message from an earlier case, such as the same
            // timeout on another route, from satisfying logged() below.
            engine::Log::stopCapture();
            engine::Log::startCapture();
            server_->server().clearFaults();
            server_->server().setFault(r.route, f.fault);
            // An earlier event is stored, so the event route's answer has one to replace.
            const bool eventRoute = std::string(r.route) == "event";
            UserDefault::getInstance()->setStringForKey("events", eventRoute ? R"({"i":4,"s":2})" : "");
            Promoly::destroyInstance();
            DataGameManager::destroyInstance();
            // The steps of start() are written out so that ten frames run before anything waits
            // for the network.
            DataGameManager::getInstance()->initData();
            Promoly::GI()->onPostRequestInfoMyApp();
            // Frames keep coming while the answers are outstanding.
            frames(10);
            settleNetwork();
            // An empty error text selects the route's own message, so garbage on cmd1 expects
            // "promoly answer is not JSON".
            EXPECT_TRUE(logged(*f.error ? f.error : r.notJson));
            if (std::string(r.route) != "cmd0") {
                EXPECT_FALSE(Promoly::GI()->getIsLoadFinish());
                // A failed answer keeps the stored event; one that does not parse clears it.
                const bool kept = eventRoute && f.fault != PromoServer::Fault::Garbage;
                // On the event route a stall leaves event 4 in place, while garbage resets it to
                // 0. The cmd1 route began without a stored event, so it expects 0 for every fault.
                EXPECT_EQ(DataGameManager::getInstance()->currentEvent->getIdEvent(), kept ? 4 : 0);
                // The stored text has to agree with the event in memory, or the next start would
                // load something else.
                EXPECT_EQ(UserDefault::getInstance()->getStringForKey("events", "").empty(), !kept);
            }
        }
    }
}

}  // namespace

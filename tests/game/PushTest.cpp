// Opened push notifications: which payloads start the pushed-question round,
// the round itself (its slots, the walk-away at a slot nothing filled) and the
// questions its link delivers while it runs.
#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "engine/base/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "game/data/DataGameManager.h"
#include "game/round/GameNoti.h"
#include "game/round/MainGame.h"
#include "game/round/TBOneSignalListner.h"
#include "game/ui/Dialog.h"
#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RoundFixture.h"

namespace {

// A JSON string literal holding `text`.
std::string quoted(const std::string& text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    return buffer.GetString();
}

// A question document with `count` questions named `prefix` 1, 2, ...; the
// right answer of question n is answer n % 4 + 1.
std::string questionDocument(const std::string& prefix, int count) {
    std::string arr;
    for (int n = 1; n <= count; ++n) {
        const std::string name = prefix + " " + std::to_string(n);
        if (!arr.empty()) arr += ",";
        arr += "[" + quoted(name) + "," + quoted(name + " A") + "," + quoted(name + " B") + "," +
               quoted(name + " C") + "," + quoted(name + " D") + "," + std::to_string(n % 4 + 1) + "]";
    }
    return "{\"arr\":[" + arr + "]}";
}

// A whole notification whose additionalData members are `data` (JSON text).
std::string notification(const std::string& data, const std::string& title = "\"Quiz night\"") {
    return R"({"notification":{"payload":{"title":)" + title + R"(,"additionalData":{)" + data + "}}}}";
}

std::string pushedData(const std::string& quesArray, const std::string& link) {
    return "\"quesArray\":" + quoted(quesArray) + ",\"link\":" + quoted(link);
}

std::string nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

class PushTest : public testsupport::RoundFixture {
protected:
    void SetUp() override {
        RoundFixture::SetUp();
        // No rewarded ad, so no second-chance offer: a wrong answer is revealed.
        plugins::Plugins::desktop().adMob().setAvailability("banner,interestial");
    }
    void TearDown() override {
        releaseLink();
        RoundFixture::TearDown();
    }

    // The classic round of the fixture ends with a walk-away at question 1; its
    // result dialog is up and its slots hold level-bank questions.
    void leaveClassicRound() {
        startQuestion();
        tapLifeline(kStopX);
        tapNode(round->stopDialog->getBtnOne());
        ASSERT_TRUE(runUntil(MainGame::kWaiting));
        ASSERT_FALSE(DataGameManager::getInstance()->isPlaying);
    }

    // Empties the slots from level `from` on, as they are when no loader has
    // filled them since launch.
    static void clearSlots(int from = 1) {
        for (int level = from; level <= 15; ++level) {
            Question* slot = DataGameManager::getInstance()->getQuestion(level);
            slot->loadData("", "", "", "", "");
            slot->setTrueAns(0);
        }
    }

    void open(const std::string& json) { listener.onNotificationOpened(json); }

    // Opens the notification and, when it starts the pushed round, waits for
    // the fade to end and follows the new round.
    GameNoti* openRound(const std::string& json) {
        open(json);
        settle();
        auto* pushed = runningLayer<GameNoti>();
        if (pushed) round = pushed;
        return pushed;
    }

    // The question text on the board.
    std::string board() const { return round->btnQuestion->getTitleText(); }

    // Answers right and waits for the next question (or the round's end).
    void answerRight() {
        answer(round->trueAnswer);
        ASSERT_TRUE(runUntil(MainGame::kQuestionRunning) || round->state == MainGame::kWaiting);
    }

    // Ends the pushed round at its first question with the stop button (or
    // sees it end there by itself) and waits for its result.
    void walkAway() {
        for (int i = 0;
             i < 600 && round->state != MainGame::kQuestionRunning && !round->resultDialog->isShown(); ++i)
            frames(1);
        if (round->state == MainGame::kQuestionRunning) {
            tapLifeline(kStopX);
            tapNode(round->stopDialog->getBtnOne());
        }
        ASSERT_TRUE(resultShown());
    }

    // Waits for the result dialog (at most 10 s of game time).
    bool resultShown() {
        for (int i = 0; i < 600 && !round->resultDialog->isShown(); ++i) frames(1);
        return round->resultDialog->isShown();
    }

    // Serves the question document at /more.json; with `gated`, the answer
    // leaves only once releaseLink() is called.
    std::string serveLink(const std::string& document, bool gated) {
        std::shared_future<void> gate = gate_.get_future().share();
        if (!gated) releaseLink();
        server_.server().Get("/more.json",
                             [document, gate](const httplib::Request&, httplib::Response& response) {
                                 gate.wait();
                                 response.set_content(document, "application/json");
                             });
        return server_.url("/more.json");
    }
    void releaseLink() {
        if (!released_) gate_.set_value();
        released_ = true;
    }
    // Runs frames until the slots hold `count` questions, for at most 10 s of wall-clock time.
    bool waitForSlots(int count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (DataGameManager::getInstance()->loadedQuestionCount != count &&
               std::chrono::steady_clock::now() < deadline) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return DataGameManager::getInstance()->loadedQuestionCount == count;
    }

    static int storedScore() { return engine::UserDefault::getInstance()->getIntegerForKey("score", 0); }

    TBOneSignalListner listener;
    testsupport::LoopbackServer server_;
    std::promise<void> gate_;
    bool released_ = false;
};

// A link that is never fetched: not http or https.
constexpr const char* kNoLink = "ftp://example.org/more.json";

TEST_F(PushTest, OnlyANotificationWithQuestionsAndALinkStartsTheRound) {
    leaveClassicRound();
    const std::string three = questionDocument("Pushed", 3);
    const std::string both = pushedData(three, kNoLink);
    const std::string tenMegabytes(10u * 1024u * 1024u, 'x');
    struct Case {
        const char* name;
        std::string json;
        bool starts;
        int loaded;  // questions in the slots when it starts
    };
    const Case cases[] = {
        {"not JSON", "{\"notification\": {", false, 0},
        {"no notification", R"({"payload":{"title":"t","additionalData":{}}})", false, 0},
        {"no payload", R"({"notification":{"title":"t"}})", false, 0},
        {"no title", R"({"notification":{"payload":{"additionalData":{)" + both + "}}}}", false, 0},
        {"no additionalData", R"({"notification":{"payload":{"title":"t"}}})", false, 0},
        {"additionalData not an object", R"({"notification":{"payload":{"title":"t","additionalData":"x"}}})",
         false, 0},
        {"quesArray without link", notification("\"quesArray\":" + quoted(three)), false, 0},
        {"link without quesArray", notification("\"link\":\"http://127.0.0.1:1/x.json\""), false, 0},
        {"quesArray not a text", notification("\"quesArray\":{\"arr\":[]},\"link\":\"http://x/\""), false, 0},
        {"nested 100,000 deep at the root", nested(100000), false, 0},
        {"a 10 MB quesArray", notification(pushedData(tenMegabytes, kNoLink)), false, 0},
        {"a quesArray nested 100,000 deep",
         notification(pushedData("{\"arr\":" + nested(100000) + "}", kNoLink)), false, 0},
        {"a quesArray with no questions", notification(pushedData(R"({"arr":[]})", kNoLink)), false, 0},
        {"a quesArray of no playable question",
         notification(pushedData(R"({"arr":[["q","a","b","c","d",5]]})", kNoLink)), false, 0},
        {"nested 100,000 deep in additionalData", notification(both + ",\"extra\":" + nested(100000)), true,
         3},
        {"a 10 MB title", notification(both, quoted(tenMegabytes)), true, 3},
        {"elements of the wrong shape",
         notification(
             pushedData(R"({"arr":[["q","a","b","c","d"],"q",["q","a","b","c","d",5],)"
                        R"(["q","a","b","c","d","1"],[1,"a","b","c","d",1],["Kept","a","b","c","d",3],)"
                        R"(["q","a","b","c","d",2,"extra"]]})",
                        kNoLink)),
         true, 1},
        {"both present", notification(both), true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataGameManager* data = DataGameManager::getInstance();
        data->loadedQuestionCount = 5;
        const std::string first = data->getQuestion(1)->getQuestion();
        engine::Scene* before = engine::Director::getInstance()->getRunningScene();
        GameNoti* pushed = openRound(c.json);
        EXPECT_EQ(pushed != nullptr, c.starts);
        if (!c.starts) {
            EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), before);
            EXPECT_EQ(data->loadedQuestionCount, 5);
            EXPECT_EQ(data->getQuestion(1)->getQuestion(), first);
            continue;
        }
        EXPECT_EQ(data->loadedQuestionCount, c.loaded);
        walkAway();
    }
    EXPECT_EQ(DataGameManager::getInstance()->getQuestion(1)->getQuestion(), "Pushed 1");
    EXPECT_TRUE(logged("notification opened: its quesArray holds no playable question; ignored"));
}

TEST_F(PushTest, ANotificationOpenedDuringARoundDoesNothing) {
    startQuestion();
    DataGameManager* data = DataGameManager::getInstance();
    const std::string first = data->getQuestion(1)->getQuestion();
    open(notification(pushedData(questionDocument("Pushed", 2), kNoLink)));
    settle();
    EXPECT_EQ(runningLayer<MainGame>(), round);
    EXPECT_EQ(runningLayer<GameNoti>(), nullptr);
    EXPECT_EQ(data->loadedQuestionCount, 5);
    EXPECT_EQ(data->getQuestion(1)->getQuestion(), first);
    EXPECT_EQ(round->state, MainGame::kQuestionRunning);
}

TEST_F(PushTest, ThePushedRoundOpensWithItsQuestionsAndClearsReview) {
    // A classic round left the count at 5: the pushed questions still come first.
    leaveClassicRound();
    DataGameManager* data = DataGameManager::getInstance();
    data->isReview = true;
    ASSERT_NE(openRound(notification(pushedData(questionDocument("Pushed", 2), kNoLink))), nullptr);
    EXPECT_FALSE(data->isReview);
    EXPECT_EQ(data->loadedQuestionCount, 2);
    EXPECT_TRUE(logged("question link ignored: not an http or https address: ftp://example.org/more.json"));
    startQuestion();
    EXPECT_EQ(board(), "Pushed 1");
    EXPECT_EQ(round->btnAnsC->getTitleText(), "Pushed 1 C");
    EXPECT_EQ(round->trueAnswer, 2);
    answerRight();
    EXPECT_EQ(board(), "Pushed 2");
    // The slots after them keep what the classic round left there.
    const std::string leftOver = data->getQuestion(3)->getQuestion();
    answerRight();
    EXPECT_EQ(round->questionNumber, 3);
    EXPECT_EQ(board(), leftOver);
}

TEST_F(PushTest, ThePushedRoundEndsAsAWalkAwayAtASlotItCannotPlay) {
    struct Case {
        const char* name;
        int badLevel;
        int badTrueAns;  // 0: as no loader has filled it
        int prize;
    };
    const Case cases[] = {{"the slot after the pushed questions, never filled", 4, 0, 600},
                          {"the first slot's right answer outside 1..4", 1, 7, 0},
                          {"a right answer outside 1..4", 2, 7, 200}};
    leaveClassicRound();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearSlots();
        const int before = storedScore();
        ASSERT_NE(openRound(notification(pushedData(questionDocument("Pushed", 3), kNoLink))),
                  nullptr);
        DataGameManager::getInstance()->getQuestion(c.badLevel)->setTrueAns(c.badTrueAns);
        for (int asked = 0; round->questionNumber < c.badLevel; ++asked) {
            ASSERT_LT(asked, 15) << "question " << c.badLevel << " never came";
            startQuestion();
            answerRight();
        }
        ASSERT_TRUE(resultShown());
        EXPECT_EQ(round->questionNumber, c.badLevel);
        EXPECT_EQ(round->moneyWon, c.prize);
        EXPECT_EQ(storedScore() - before, c.prize);
        EXPECT_FALSE(DataGameManager::getInstance()->isPlaying);
        EXPECT_TRUE(logged("has no playable question; the round ends as a walk-away"));
        advance(3);
        EXPECT_EQ(storedScore() - before, c.prize);
    }
}

TEST_F(PushTest, LinkedQuestionsThatArriveInTimeFollowThePushedOnes) {
    leaveClassicRound();
    clearSlots();
    const std::string link = serveLink(questionDocument("Linked", 3), false);
    ASSERT_NE(openRound(notification(pushedData(questionDocument("Pushed", 3), link))), nullptr);
    ASSERT_TRUE(waitForSlots(6));
    EXPECT_TRUE(logged("responseis 200"));
    const char* expected[] = {"Pushed 1", "Pushed 2", "Pushed 3", "Linked 1", "Linked 2", "Linked 3"};
    startQuestion();
    for (const char* text : expected) {
        SCOPED_TRACE(text);
        EXPECT_EQ(board(), text);
        answerRight();
    }
    // Nothing filled the seventh slot: the player walks away with question 6's prize.
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(round->moneyWon, 3000);
}

TEST_F(PushTest, LinkedQuestionsForSlotsTheRoundHasPassedAreNotAsked) {
    // A classic round left questions in the slots after the pushed ones.
    leaveClassicRound();
    DataGameManager* data = DataGameManager::getInstance();
    data->getQuestion(4)->loadData("Left over 4", "a", "b", "c", "d");
    const std::string link = serveLink(questionDocument("Linked", 3), true);
    ASSERT_NE(openRound(notification(pushedData(questionDocument("Pushed", 3), link))), nullptr);
    startQuestion();
    for (int n = 0; n < 3; ++n) answerRight();
    ASSERT_EQ(round->questionNumber, 4);
    EXPECT_EQ(board(), "Left over 4");
    releaseLink();
    ASSERT_TRUE(waitForSlots(6));
    // "Linked 1" landed in the slot the round had already shown.
    EXPECT_EQ(board(), "Left over 4");
    answerRight();
    EXPECT_EQ(board(), "Linked 2");
}

TEST_F(PushTest, AFailingLinkIsLoggedAndTheRoundPlaysOn) {
    leaveClassicRound();
    clearSlots();
    const std::string missing = server_.url("/missing.json");
    ASSERT_NE(openRound(notification(pushedData(questionDocument("Pushed", 1), missing))), nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!logged("error buffer: ") && std::chrono::steady_clock::now() < deadline) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(logged("responseis 404"));
    EXPECT_TRUE(logged("failed"));
    EXPECT_TRUE(logged("error buffer: HTTP status 404"));
    EXPECT_EQ(DataGameManager::getInstance()->loadedQuestionCount, 1);
    startQuestion();
    EXPECT_EQ(board(), "Pushed 1");
}

}  // namespace

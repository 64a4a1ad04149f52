// Runs the built host as a player would: command line, scripts, screenshots.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/media/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RefPtr.h"

namespace fs = std::filesystem;

namespace {

struct HostRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qm-e2e-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        work_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(work_, ec);
    }

    // Runs the host headless in the work folder with its own data folder; a
    // non-empty script is written to script.txt and given with --script.
    HostRun host(const std::string& arguments, const std::string& script = "") {
        std::string command = "cd '" + work_.string() + "' && '" QM_HOST_BINARY "' --headless --data data";
        if (!script.empty()) {
            std::ofstream(work_ / "script.txt") << script;
            command += " --script script.txt";
        }
        command += " " + arguments + " >out.txt 2>err.txt";
        HostRun run;
        const int raw = std::system(command.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = readFile(work_ / "out.txt");
        run.err = readFile(work_ / "err.txt");
        return run;
    }
    engine::RefPtr<engine::Image> picture(const std::string& name) {
        return engine::Image::createWithImageData(
            engine::FileUtils::getInstance()->getDataFromFile((work_ / name).string()));
    }

    fs::path work_;
};

TEST_F(HostTest, TheGameStartsOnTheMenuAndTheStartButtonOpensARound) {
    // No interstitial is loaded, so nothing covers the menu.
    const HostRun run = host("--seed 7 --ads rewarded,banner",
                             "# a short visit\n"
                             "wait 0.2\n"
                             "dump-scene\n"
                             "dump-store\n"
                             "shot menu.png\n"
                             "tap 360 660   # the start button\n"
                             "wait 2.5\n"
                             "dump-scene\n"
                             "shot round.png\n"
                             "quit\n"
                             "this line is never read\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const size_t menu = run.out.find("\"MONEY: 0\"");
    EXPECT_NE(menu, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nemail=tarnbeck"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("keyCountOpen=1\n"), std::string::npos) << run.out;
    const size_t round = run.out.find(" MainGame 0 ");
    EXPECT_NE(round, std::string::npos) << run.out;
    EXPECT_LT(menu, round);
    for (const char* name : {"menu.png", "round.png"}) {
        SCOPED_TRACE(name);
        engine::RefPtr<engine::Image> frame = picture(name);
        ASSERT_NE(frame.get(), nullptr);
        EXPECT_EQ(frame->getWidth(), 720);
        EXPECT_EQ(frame->getHeight(), 1280);
        // A drawn screen, not an empty frame: the top and the middle differ.
        EXPECT_FALSE(frame->getPixel(360, 20) == frame->getPixel(360, 640));
    }
}

TEST_F(HostTest, ScriptLinesAnswerThePlatformOverlay) {
    // The seed draws an interstitial at launch; the leaderboard needs a sign-in.
    const HostRun run = host("--seed 7",
                             "wait 0.2\n"
                             "ad close\n"
                             "tap 360 380     # the leaderboard button\n"
                             "tap-text Sign In\n"
                             "signin ok\n"
                             "wait 0.1\n"
                             "dump-scene\n"
                             "shot leaderboard.png\n"
                             "tap-text Close\n"
                             "ad close\n");
    // The last line fails: no ad is on screen any more.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("line 10: "), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("PlatformOverlay"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"Goldvane\""), std::string::npos) << run.out;
    EXPECT_NE(picture("leaderboard.png").get(), nullptr);
}

TEST_F(HostTest, AFailingLineStopsTheRunWithItsNumber) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"jump 3 4", "unknown command \"jump\""},
        {"tap 10", "tap: expected X Y"},
        {"move 1 2 3", "move: expected X Y"},
        {"wait -1", "wait: expected seconds"},
        {"wait soon", "wait: expected seconds"},
        {"background 1e9", "background: expected seconds"},
        {"tap-text Nobody", "tap-text: no visible button titled \"Nobody\""},
        {"shot", "shot: the file name is missing"},
        {"shot missing-folder/x.png", "shot: cannot write"},
        {"cancel now", "cancel takes no argument"},
        {"notify push.json", "notify:"},
        {"set-store score lots", "set-store: expected KEY and a whole number"},
        {"set-store score", "set-store: expected KEY and a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const HostRun run = host("", std::string("wait 0.1\n\n") + c.line + "\nquit\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(std::string("line 3: ") + c.error), std::string::npos) << run.err;
    }
}

TEST_F(HostTest, TheCommandLineIsChecked) {
    struct Case {
        const char* arguments;
        int status;
        const char* output;  // in stdout or stderr
    };
    const Case cases[] = {
        {"--help", 0, "--script FILE"},
        {"--jump", 2, "unknown option \"--jump\""},
        {"--window 450", 2, "--window: expected WxH"},
        {"--seed -3", 2, "--seed: expected a whole number"},
        {"--ads rewarded,posters", 2, "--ads: unknown placement \"posters\""},
        {"--exit-after", 2, "--exit-after: a value is missing"},
        {"--script nowhere.txt", 2, "cannot read the script \"nowhere.txt\""},
        {"--exit-after 1 --ads none --installed com.example.a,com.example.b", 0,
         "main: Quorro Mindrung native entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const HostRun run = host(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE((run.out + run.err).find(c.output), std::string::npos) << run.out << run.err;
    }
}

TEST_F(HostTest, TheWindowOptionSetsTheHeadlessFrame) {
    const HostRun run = host("--window 360x640", "shot small.png\n");
    ASSERT_EQ(run.status, 0) << run.err;
    engine::RefPtr<engine::Image> frame = picture("small.png");
    ASSERT_NE(frame.get(), nullptr);
    EXPECT_EQ(frame->getWidth(), 360);
    EXPECT_EQ(frame->getHeight(), 640);
}

TEST_F(HostTest, TapsAfterTheClockHasRunOutPayNothing) {
    const HostRun run =
        host("--seed 3 --ads banner", readFile(QM_SOURCE_DIR "/tests/fixtures/scripts/late-taps.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\nscore=0\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("finishedRounds="), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"Goodluck to you!\""), std::string::npos) << run.out;
    EXPECT_NE(picture("late-taps-result.png").get(), nullptr);
}

TEST_F(HostTest, AVersusMatchRunsFromTheMenuToItsResultAndBackToTheSearch) {
    const HostRun run =
        host("--seed 3 --ads none", readFile(QM_SOURCE_DIR "/tests/fixtures/scripts/versus-match.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    const size_t result = run.out.find("\"Game Over. You lost 30,000 $ for betting.\"");
    EXPECT_NE(result, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\navatar=3\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nscore=20000\n"), std::string::npos) << run.out;
    const size_t search = run.out.find(" FindCompetitor 0 ", result);
    EXPECT_NE(search, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"MONEY: 20,000\"", search), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("level bot is"), std::string::npos) << run.err;
    for (const char* name :
         {"versus-avatar.png", "versus-stakes.png", "versus-message.png", "versus-searching.png",
          "versus-intro.png", "versus-question.png", "versus-reveal.png", "versus-second.png",
          "versus-stop.png", "versus-result.png", "versus-search-again.png"}) {
        SCOPED_TRACE(name);
        engine::RefPtr<engine::Image> frame = picture(name);
        ASSERT_NE(frame.get(), nullptr);
        EXPECT_FALSE(frame->getPixel(360, 20) == frame->getPixel(360, 640));
    }
}

TEST_F(HostTest, TheAppVisitsTheBackgroundAndComesBack) {
    const HostRun run = host("", "wait 0.1\nbackground 0.2\nwait 0.1\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const size_t away = run.err.find("host: the app goes to the background");
    const size_t back = run.err.find("host: the app comes back to the foreground");
    ASSERT_NE(away, std::string::npos) << run.err;
    ASSERT_NE(back, std::string::npos) << run.err;
    EXPECT_LT(away, back);
}

}  // namespace

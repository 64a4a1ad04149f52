// Runs the built host as a player would: command line, scripts, screenshots.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/media/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RefPtr.h"
#include "tests/support/FixtureBanks.h"
#include "tests/support/FullFolder.h"

namespace fs = std::filesystem;

// POSIX leaves this declaration to the program. It is passed to posix_spawn so that the server
// inherits the test's environment.
extern char** environ;

namespace {

// The promotion test server as its own process on a free port, stopped with
// SIGTERM when the object goes.
class PromoServerProcess {
public:
    // Starts the server with port 0, which lets the system pick a free one, and reads the chosen
    // number back from the server's standard output. The read blocks until a number or the end of
    // the output arrives, so url() has its final value once the constructor returns.
    PromoServerProcess(const std::string& fixtures, const std::string& log) {
        int output[2];
        if (pipe(output) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // In the child the pipe's write end becomes standard output, and the read end, which only
        // the parent uses, is closed.
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        const char* argv[] = {PROMO_SERVER_BINARY, "--port", "0",         "--fixtures",
                              fixtures.c_str(),    "--log",  log.c_str(), nullptr};
        // posix_spawn returns an error number instead of setting errno, so 0 is success. The cast
        // only satisfies its signature; the argument strings are not modified.
        const int spawned =
            posix_spawn(&pid_, PROMO_SERVER_BINARY, &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its own write end. While it stayed open, the read below would
        // never see the end of the output if the child quit without printing a port.
        close(output[1]);
        FILE* printed = fdopen(output[0], "r");
        // Either failure, no process or no number, leaves the port at 0, which the tests notice
        // through an empty url().
        if (spawned != 0 || std::fscanf(printed, "%d", &port_) != 1) port_ = 0;
        // fdopen took over the descriptor, so this closes output[0] as well.
        std::fclose(printed);
    }
    ~PromoServerProcess() {
        // The id is still 0 when the pipe could not be made, and kill(0, ...) would signal the
        // test's whole process group.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        // Waiting reaps the child and makes sure it has ended before the fixture's TearDown()
        // deletes the folder that holds its log.
        waitpid(pid_, &status, 0);
    }
    // "http://127.0.0.1:<port>", or "" when the server did not start.
    std::string url() const { return port_ > 0 ? "http://127.0.0.1:" + std::to_string(port_) : ""; }

private:
    pid_t pid_ = 0;
    int port_ = 0;
};

// What one run of the host left behind. The status is its exit code, or -1 when there was no
// normal exit; the texts are all of its standard output and standard error.
struct HostRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads the bytes unchanged. A file that cannot be opened gives an empty text instead of an error,
// so a missing output or log shows up as a failed search in the test that reads it.
std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The flags on a script's "# run with:" line; "" when it has none.
std::string runWithFlags(const std::string& text) {
    const std::string marker = "\n# run with: ";
    const size_t at = ("\n" + text).find(marker);
    if (at == std::string::npos) return "";
    const size_t start = at + marker.size() - 1;
    return text.substr(start, text.find('\n', start) - start);
}

// The player's identity carries the microseconds of the first start: masked
// where two runs' stores are compared.
std::string withoutIdentity(const std::string& printed) {
    return std::regex_replace(printed, std::regex("^email=tarnbeck[0-9]+$", std::regex::multiline),
                              "email=tarnbeck<identity>");
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qm-e2e-XXXXXX").string();
        // mkdtemp writes the generated name over the X characters, which is why it gets the
        // string's own buffer. A failure here is fatal, so the test body does not run without a
        // folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        work_ = pattern;
    }
    void TearDown() override {
        // The error code overload keeps a failed clean-up from throwing out of TearDown().
        std::error_code ec;
        fs::remove_all(work_, ec);
    }

    // Runs the host headless in the work folder with its own data folder; a
    // non-empty script is written to script.txt and given with --script.
    // `setup` is shell text run first in the same shell (limits, variables).
    HostRun host(const std::string& arguments, const std::string& script = "",
                 const std::string& setup = "") {
        return launch("'" QM_HOST_BINARY "' --headless --data data", arguments, script, setup);
    }
    // The host with exactly these arguments, in the work folder.
    HostRun hostCommand(const std::string& arguments, const std::string& setup = "") {
        return launch("'" QM_HOST_BINARY "'", arguments, "", setup);
    }
    // The same in a 450 x 800 window on a virtual X server (xvfb-run -a, which
    // may lose the race for a display number to another test: then it tries again).
    HostRun windowHost(const std::string& arguments) {
        const std::string launcher =
            "SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=" QM_SOURCE_DIR
            "/tests/e2e/window-leaks.supp xvfb-run -a -s '-screen 0 800x900x24' '" QM_HOST_BINARY
            "' --window 450x800 --data data";
        HostRun run;
        for (int attempt = 0; attempt < 3; ++attempt) {
            run = launch(launcher, arguments, "");
            if (run.err.find("xvfb-run: error") == std::string::npos) break;
        }
        return run;
    }
    HostRun launch(const std::string& launcher, const std::string& arguments, const std::string& script,
                   const std::string& setup = "") {
        std::string command = "cd '" + work_.string() + "' && " + setup + " " + launcher;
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
    // A screenshot the script wrote under a relative name: in the data folder's shots/.
    engine::RefPtr<engine::Image> picture(const std::string& name) {
        return engine::Image::createWithImageData(
            engine::FileUtils::getInstance()->getDataFromFile((work_ / "data" / "shots" / name).string()));
    }

    fs::path work_;
};

// The first dump is taken on the menu and the second after the start button, so one output holds
// both scenes in order. The text after "quit" is no command: had the host read on, the run would
// have ended with status 2 instead of 0.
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
    // The leading newline ties the key to the start of a line. Only the fixed beginning of the
    // identity is compared, because the digits after it differ from run to run.
    EXPECT_NE(run.out.find("\nemail=tarnbeck"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("keyCountOpen=1\n"), std::string::npos) << run.out;
    const size_t round = run.out.find(" MainGame 0 ");
    EXPECT_NE(round, std::string::npos) << run.out;
    // Output is printed in script order, so the menu's label has to come before the round's scene.
    EXPECT_LT(menu, round);
    for (const char* name : {"menu.png", "round.png"}) {
        SCOPED_TRACE(name);
        engine::RefPtr<engine::Image> frame = picture(name);
        ASSERT_NE(frame.get(), nullptr);
        // 720 by 1280 is the frame size when no --window is given.
        EXPECT_EQ(frame->getWidth(), 720);
        EXPECT_EQ(frame->getHeight(), 1280);
        // A drawn screen, not an empty frame: the top and the middle differ.
        EXPECT_FALSE(frame->getPixel(360, 20) == frame->getPixel(360, 640));
    }
}

// Answers three kinds of overlay panel from one script: the ad at launch, the sign-in prompt and
// the leaderboard. The script is meant to fail on its last line, which shows that the earlier "ad
// close" really took the ad away.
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
    // A run stops at the first line that fails, so the number 10 also proves that the nine lines
    // before it were accepted.
    EXPECT_NE(run.err.find("line 10: "), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("PlatformOverlay"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"Goldvane\""), std::string::npos) << run.out;
    EXPECT_NE(picture("leaderboard.png").get(), nullptr);
}

// Runs the same script twice against servers with different fixtures. Each start must show its own
// picture, fetch it from the server, open the right link on the tap and then remove the banner.
TEST_F(HostTest, TheMenuShowsAHouseAdThenAnEventBanner) {
    const std::string script = std::string(QM_SOURCE_DIR) + "/tests/fixtures/scripts/promo-menu.txt";
    struct Start {
        const char* fixtures;
        const char* picture;  // the banner's file in the data folder
        const char* link;     // opened by the tap
        const char* request;  // in the server's log
    };
    // Each row ties the picture's file name in the scene dump to the link the tap must open and to
    // the request that must reach the server.
    const Start starts[] = {
        {"menu-house-ad", "/7.jpg", "https://play.example.com/store/apps/details?id=studio.tb.sibling",
         "/house_ad.jpg"},
        {"menu-event", "/event_1.jpg", "https://www.example.com/quorro/event/1", "/event_1_banner.jpg"},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.fixtures);
        // A log for each start keeps one start's requests from satisfying the check of the other.
        const fs::path log = work_ / (std::string(start.fixtures) + ".log");
        PromoServerProcess server(std::string(QM_SOURCE_DIR) + "/tests/fixtures/promo/" + start.fixtures,
                                  log.string());
        ASSERT_FALSE(server.url().empty());
        // The script is passed by its path through the arguments, so host() writes no script.txt
        // of its own here.
        const HostRun run =
            host("--seed 3 --ads rewarded,banner --server " + server.url() + " --script '" + script + "'");
        ASSERT_EQ(run.status, 0) << run.err;
        // The space after the name marks its end in the dump. The name must be found once and not
        // again further on, so the banner is listed before the tap and missing after it.
        const size_t banner = run.out.find(std::string(start.picture) + " ");
        ASSERT_NE(banner, std::string::npos) << run.out;
        EXPECT_EQ(run.out.find(start.picture, banner + 1), std::string::npos) << "closed by the tap";
        EXPECT_NE(run.err.find("DesktopActivity: openLink(\"" + std::string(start.link) + "\")"),
                  std::string::npos)
            << run.err;
        // The newline after the path makes it the end of a log line, so a longer path that begins
        // the same way does not count.
        EXPECT_NE(readFile(log).find(std::string(start.request) + "\n"), std::string::npos);
        // The banner's colours are on screen, and gone once it is tapped.
        engine::RefPtr<engine::Image> shown = picture("promo-menu.png");
        engine::RefPtr<engine::Image> tapped = picture("promo-menu-tapped.png");
        ASSERT_NE(shown.get(), nullptr);
        ASSERT_NE(tapped.get(), nullptr);
        // The same point inside the banner is compared before and after the tap; equal pixels
        // would mean the banner was not drawn or did not go away.
        EXPECT_FALSE(shown->getPixel(360, 400) == tapped->getPixel(360, 400));
        // Kept for looking at: the next start writes promo-menu.png again.
        const fs::path shots = work_ / "data/shots";
        // Moving the picture also keeps the next start honest: a leftover promo-menu.png would
        // pass its null check even if that start wrote none.
        fs::rename(shots / "promo-menu.png", shots / (std::string(start.fixtures) + ".png"));
    }
}

TEST_F(HostTest, AFailingLineStopsTheRunWithItsNumber) {
    struct Case {
        const char* line;
        std::string error;
    };
    const Case cases[] = {
        {"jump 3 4", "unknown command \"jump\""},
        {"tap 10", "tap: expected X Y"},
        {"move 1 2 3", "move: expected X Y"},
        {"wait -1", "wait: expected seconds"},
        {"wait soon", "wait: expected seconds"},
        {"background 1e9", "background: expected seconds"},
        {"tap-text Nobody", "tap-text: no visible button titled \"Nobody\""},
        {"tap-answer right", "tap-answer: no round is running"},
        {"tap-answer A", "tap-answer: expected right or wrong, got \"A\""},
        {"shot", "shot: the file name is missing"},
        {"shot y", "shot: the file name must end in .png, got \"y\""},
        {"shot missing-folder/x.png", "shot: cannot write \"" +
                                          (work_ / "data/shots/missing-folder/x.png").string() +
                                          "\": No such file or directory"},
        {"shot ../../x.png",
         "shot: a relative name stays inside the data folder's shots/, got \"../../x.png\""},
        {"shot sub/../../x.png", "shot: a relative name stays inside the data folder's shots/"},
        {"shot /proc/x.png", "shot: cannot write \"/proc/x.png\": "},
        {"ad close", "ad close: no ad is on screen; put the line after the wait in which the ad opens"},
        {"ad skip", "ad: expected reward|close|fail, got \"skip\""},
        {"ad reward|close", "ad: expected reward|close|fail, got \"reward|close\""},
        {"share success", "share success: no share sheet is open"},
        {"share", "share: expected success|fail|cancel|fail-messenger, got \"\""},
        {"signin ok", "signin ok: no sign-in is waiting; put the line after \"tap-text Sign In\""},
        {"cancel now", "cancel takes no argument"},
        {"notify push.json", "notify:"},
        {"set-store score lots", "set-store: expected KEY and a whole number"},
        {"set-store score", "set-store: expected KEY and a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // No ad is loaded, so nothing is on screen for the answering lines.
        const HostRun run = host("--ads none", std::string("wait 0.1\n\n") + c.line + "\nquit\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("line 3: " + c.error), std::string::npos) << run.err;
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
        {"--window 450", 2, "--window: expected WxH, each side 1 to 8192 pixels (for example 450x800)"},
        {"--window 0x800", 2, "got \"0x800\""},
        {"--window 450x9000", 2, "got \"450x9000\""},
        {"--server file:///etc/passwd", 2, "--server: expected an http:// or https:// address"},
        {"--server ftp://promo.example", 2, "--server: expected an http:// or https:// address"},
        {"--server 'not a url'", 2, "got \"not a url\""},
        {"--server http://", 2, "got \"http://\""},
        {"--server http://127.0.0.1:99999", 2, "got \"http://127.0.0.1:99999\""},
        {"--server 'http://promo.example/a b'", 2, "--server: expected"},
        {"--server http://127.0.0.1:9/ --exit-after 0", 0, "main: Quorro Mindrung native entry"},
        {"--server https://[::1]:8443/base --exit-after 0", 0, "main: Quorro Mindrung native entry"},
        {"--server '' --exit-after 0", 0, "main: Quorro Mindrung native entry"},
        {"--seed -3", 2, "--seed: expected a whole number"},
        {"--seed ' 5'", 2, "--seed: expected a whole number 0..4294967295, got \" 5\""},
        {"--seed +5", 2, "got \"+5\""},
        {"--seed 5abc", 2, "got \"5abc\""},
        {"--seed 4294967296", 2, "got \"4294967296\""},
        {"--seed 004294967295 --exit-after 0", 0, "main: Quorro Mindrung native entry"},
        {"--data ''", 2, "--data: expected a folder, got \"\""},
        {"--seed 7 --ads interstitial --exit-after 0", 0, "admob adViewWillPresentScreen interestial"},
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
    // Half of the usual 720 by 1280, so a host that ignored the option would fail both
    // comparisons.
    EXPECT_EQ(frame->getWidth(), 360);
    EXPECT_EQ(frame->getHeight(), 640);
}

// The host runs with the work folder as its current folder, so a relative name taken literally
// would create work_/relative.png. That file must not exist, while the absolute name must be used
// unchanged.
TEST_F(HostTest, ShotsGoToTheDataFolderUnlessTheNameIsAbsolute) {
    const std::string absolute = (work_ / "elsewhere.png").string();
    const HostRun run = host("--ads none", "shot relative.png\nshot " + absolute + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(picture("relative.png").get(), nullptr);
    EXPECT_FALSE(fs::exists(work_ / "relative.png"));
    EXPECT_TRUE(fs::exists(absolute));
    EXPECT_NE(run.err.find("host: shot written to " + (work_ / "data/shots/relative.png").string()),
              std::string::npos)
        << run.err;
}

TEST_F(HostTest, ARelativeShotStaysInsideShotsAndMayNameASubFolder) {
    fs::create_directories(work_ / "data/shots/sub");
    const HostRun run = host("--ads none", "shot sub/inside.png\nshot sub/../back.png\nshot ../../x.png\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("line 3: shot: a relative name stays inside"), std::string::npos) << run.err;
    EXPECT_NE(picture("sub/inside.png").get(), nullptr);
    EXPECT_NE(picture("back.png").get(), nullptr);
    EXPECT_FALSE(fs::exists(work_ / "x.png"));
}

// Lines whose writing fails end the run with the system's reason, where they
// used to report success over a cut picture or a value never stored.
TEST_F(HostTest, LinesThatCannotWriteFailWithTheReason) {
    // The first start copies the level bank, which is larger than the limit below.
    ASSERT_EQ(host("--ads none", "wait 0.1\n").status, 0);
    const std::string shots = (work_ / "data/shots").string();
    fs::create_directories(work_ / "data/shots/taken.png");
    struct Case {
        const char* name;
        std::string setup;   // shell text before the host starts
        std::string script;  // its second line fails
        std::string error;
    };
    const std::vector<Case> cases = {
        // A full disk as the host meets it: every write past the limit fails.
        {"a full disk", "trap '' XFSZ; ulimit -f 64;", "wait 0.1\nshot full.png\n",
         "line 2: shot: cannot write \"" + shots + "/full.png\": File too large"},
        {"a folder in the way", "", "wait 0.1\nshot taken.png\n",
         "line 2: shot: cannot write \"" + shots + "/taken.png\": Is a directory"},
        // A store that cannot be opened: its file is a folder.
        {"no store: set-store", "mv data/UserDefault.sqlite data/kept; mkdir data/UserDefault.sqlite;",
         "wait 0.1\nset-store score 5\n",
         "line 2: set-store: the store \"" + (work_ / "data/UserDefault.sqlite").string() +
             "\" cannot be opened"},
        // The folder made by the case above is still in the store's place.
        {"no store: dump-store", "", "wait 0.1\ndump-store\n", "line 2: dump-store: the store \""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HostRun run = host("--ads none", c.script + "quit\n", c.setup);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("quorro-mindrung: script.txt " + c.error), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("host: shot written"), std::string::npos) << run.err;
    }
    // No cut picture and no temporary file is left behind.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(work_ / "data/shots"))
        left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"taken.png"});
}

TEST_F(HostTest, WithoutHomeOrDataTheHostAsksForADataFolder) {
    const std::string noHome = "unset HOME XDG_DATA_HOME;";
    HostRun run = hostCommand("--headless --exit-after 0", noHome);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(
        run.err.find("quorro-mindrung: no data folder: HOME is not set (nor an absolute XDG_DATA_HOME); "
                     "give one with --data DIR"),
        std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(work_ / ".local"));
    run =
        hostCommand("--headless --exit-after 0", "unset HOME; XDG_DATA_HOME=relative; export XDG_DATA_HOME;");
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(fs::exists(work_ / "relative"));
    run = hostCommand("--headless --exit-after 0",
                      "unset XDG_DATA_HOME; HOME=" + work_.string() + "/home; export HOME;");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(work_ / "home/.local/share/quorro-mindrung/UserDefault.sqlite"));
    EXPECT_EQ(hostCommand("--headless --data data --exit-after 0", noHome).status, 0);
    EXPECT_EQ(hostCommand("--help", noHome).status, 0);
}

// Ctrl-C ends a run as quit does, with the status shells expect of a program
// a signal stopped; the store is closed and keeps what it held.
TEST_F(HostTest, SigintEndsTheRunWithStatus130) {
    std::ofstream(work_ / "script.txt") << "wait 0.1\nbackground 60\ndump-store\n";
    const std::string command = "cd '" + work_.string() +
                                "' && exec '" QM_HOST_BINARY
                                "' --headless --ads none --data data --script script.txt >out.txt 2>err.txt";
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, "/bin/sh", nullptr, &attributes, const_cast<char**>(argv), environ), 0);
    posix_spawnattr_destroy(&attributes);
    // Once the app is in the background the script is waiting on its line 2.
    for (int i = 0;
         i < 3000 && readFile(work_ / "err.txt").find("goes to the background") == std::string::npos; ++i) {
        usleep(10 * 1000);
    }
    kill(pid, SIGINT);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 130);
    const std::string err = readFile(work_ / "err.txt");
    EXPECT_NE(err.find("host: stopped by signal 2"), std::string::npos) << err;
    EXPECT_EQ(readFile(work_ / "out.txt"), "") << "line 3 ran";
    const HostRun after = host("--ads none", "dump-store\n");
    EXPECT_NE(after.out.find("keyCountOpen=2\n"), std::string::npos) << "the first start's count is kept\n"
                                                                     << after.out;
}

// A script whose run needs more than flags has a test of its own.
constexpr int kOwnTest = -1;

// Every script under tests/fixtures/scripts runs with the flags its header names
// on its "# run with:" line, from an empty data folder, and prints what it should.
TEST_F(HostTest, EveryFixtureScriptRunsWithTheFlagsItsHeaderNames) {
    struct Case {
        const char* file;
        int status;
        std::vector<std::string> printed;  // in stdout or stderr
        std::vector<std::string> shots;
        std::vector<std::string> absent;  // printed nowhere
    };
    const std::vector<Case> cases = {
        {"bad-line.txt", 2, {"bad-line.txt line 7: unknown command \"jump\""}, {}, {}},
        {"classic-round.txt",
         0,
         {"finishedRounds=1\n", "score=200\n"},
         {"round-ladder.png", "round-question.png", "round-reveal.png", "round-stop.png", "round-result.png",
          "menu-back.png"},
         {}},
        // Taps after the clock has run out change nothing: no money, no round counted.
        {"late-taps.txt",
         0,
         {"\nscore=0\n", "\"Goodluck to you!\""},
         {"late-taps-result.png"},
         {"finishedRounds="}},
        {"lifelines.txt",
         0,
         {"SharePlugin::onShareState", "admob reward rewarded:2"},
         {"lifeline-5050.png", "lifeline-audience.png", "lifeline-friend.png", "lifeline-share.png",
          "lifeline-after-share.png", "second-chance-offer.png", "second-chance.png", "question-6.png"},
         {}},
        // The pushed question and its long answer, shrunk onto the board and the button.
        {"long-texts.txt",
         0,
         {"3 Label -1 111 575 499 150 - \"Which of these rivers",
          "3 Label -1 180 436 361 48 - \"The Amazon River"},
         {"long-question.png"},
         {}},
        {"menu-leaderboard.txt",
         0,
         {"SharePlugin::onShareState cancelled", "\"MONEY: 0\""},
         {"menu-signin-prompt.png", "menu-signin-platform.png", "menu-leaderboard.png", "menu-share.png"},
         {}},
        {"menu.txt",
         0,
         {"idTheme=1\n"},
         {"menu.png", "menu-settings-sliding.png", "menu-settings.png", "menu-settings-christmas.png",
          "menu-christmas.png"},
         {}},
        // Played in a real window by host_window_under_xvfb, with the same header.
        {"window.txt", 0, {}, {}, {}},
        // Played in a window and replayed by AWindowRunReplaysHeadlessToTheSameStoreAndScene.
        {"record-round.txt", kOwnTest, {}, {}, {}},
        {"record-overlay.txt", kOwnTest, {}, {}, {}},
        // Needs a bank of its own; run by ACategoryIsChosenPlayedAndShownInThePerformanceTable.
        {"category-round.txt", kOwnTest, {}, {}, {}},
        // Its order of screens is checked by AVersusMatchRunsFromTheMenuToItsResultAndBackToTheSearch.
        {"versus-match.txt", kOwnTest, {}, {}, {}},
        // Needs the promotion test server; run by TheMenuShowsAHouseAdThenAnEventBanner.
        {"promo-menu.txt", kOwnTest, {}, {}, {}},
        // Needs the promotion test server; run by
        // ANotificationStartsThePushedRoundWhichPlaysItsLinkedQuestionsToTheEnd.
        {"pushed-round.txt", kOwnTest, {}, {}, {}},
    };
    const fs::path folder = fs::path(QM_SOURCE_DIR) / "tests/fixtures/scripts";
    std::set<std::string> inFolder;
    // Scripts are the .txt files; the rest are what they read (notifications).
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".txt") inFolder.insert(entry.path().filename().string());
    std::set<std::string> inTable;
    for (const Case& c : cases) inTable.insert(c.file);
    EXPECT_EQ(inFolder, inTable) << "every fixture script needs its row here";

    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string flags = runWithFlags(readFile(folder / c.file));
        ASSERT_FALSE(flags.empty()) << "no \"# run with:\" line in the header";
        if (c.status == kOwnTest) continue;
        if (flags.find("--headless") == std::string::npos) {
            EXPECT_NE(flags.find("--window"), std::string::npos) << flags;
            continue;
        }
        std::error_code ec;
        fs::remove_all(work_ / "data", ec);
        const HostRun run = host(flags + " --script '" + (folder / c.file).string() + "'");
        EXPECT_EQ(run.status, c.status) << run.err;
        const std::string printed = run.out + run.err;
        for (const std::string& expected : c.printed)
            EXPECT_NE(printed.find(expected), std::string::npos) << expected << " in\n" << printed;
        for (const std::string& shot : c.shots) EXPECT_NE(picture(shot).get(), nullptr) << shot;
        for (const std::string& missing : c.absent)
            EXPECT_EQ(printed.find(missing), std::string::npos) << missing << " in\n" << printed;
    }
}

// Plays a category round with known answers and follows the prize through three places: the result
// text, the store and the bar in the performance table.
TEST_F(HostTest, ACategoryIsChosenPlayedAndShownInThePerformanceTable) {
    // The built assets, with a category bank whose right answers the script knows.
    const fs::path assets = work_ / "assets";
    fs::create_directories(assets);
    // Links the built assets instead of copying them. The two bank files are left out so that the
    // fixture writes new files here and does not write through a link into the built assets. The
    // link targets are made absolute because a relative one would be resolved from the link's own
    // folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(QM_ASSETS_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name != "subject_quiz.sqlite" && name != "dbsubject_param.json")
            fs::create_symlink(fs::absolute(entry.path()), assets / name);
    }
    testsupport::FixtureBanks::writeSubjectBank(assets.string(), 15);
    const HostRun run = host("--seed 3 --ads banner --assets assets",
                             readFile(QM_SOURCE_DIR "/tests/fixtures/scripts/category-round.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"Excellent! You've got 150,000 $.\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nSport=150000\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nscore=150000\n"), std::string::npos) << run.out;
    // Back on the selection with Nature chosen and the table closed.
    const size_t selection = run.out.rfind(" SubjectScene 0 ");
    ASSERT_NE(selection, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("res/subject/btnclick_nat.png", selection), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("DialogPerformance", selection), std::string::npos) << run.out;
    // The comparison below turns heights measured from the bottom into image rows counted from the
    // top: height 370 becomes row 910 and height 890 becomes row 390. Both points share the column
    // 460, so a difference comes from how far the bars are filled.
    engine::RefPtr<engine::Image> table = picture("category-performance.png");
    ASSERT_NE(table.get(), nullptr);
    // The far end of the Sport bar is filled; Geography's, at 0, is not.
    EXPECT_FALSE(table->getPixel(460, 1280 - 370) == table->getPixel(460, 1280 - 890));
    for (const char* name : {"category-select.png", "category-question.png", "category-result.png"}) {
        EXPECT_NE(picture(name).get(), nullptr) << name;
    }
}

// Follows a match through its screens. The search screen must be listed after the result, and the
// money shown on it must equal the amount in the store.
TEST_F(HostTest, AVersusMatchRunsFromTheMenuToItsResultAndBackToTheSearch) {
    const HostRun run =
        host("--seed 3 --ads none", readFile(QM_SOURCE_DIR "/tests/fixtures/scripts/versus-match.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    const size_t result = run.out.find("\"Game Over. You lost 30,000 $ for betting.\"");
    EXPECT_NE(result, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\navatar=3\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nscore=20000\n"), std::string::npos) << run.out;
    // The search starts at the result text, so a FindCompetitor listing from before the match does
    // not count. If the result was not found, this finds nothing either.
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
        // Equal pixels near the top and in the middle would suggest an empty frame, so each
        // picture must differ between the two.
        EXPECT_FALSE(frame->getPixel(360, 20) == frame->getPixel(360, 640));
    }
}

// The same seed, script and assets give the same run: the store and the scene
// it ends with are compared, line for line, with a stored copy. The player's
// identity is masked, since it also carries the microseconds of the first
// start. A change to the game or its content that changes the run writes a
// new copy: the actual text is printed on a mismatch.
TEST_F(HostTest, ASeededScriptEndsWithTheSameStoreAndScene) {
    const std::string script = readFile(QM_SOURCE_DIR "/tests/fixtures/scripts/late-taps.txt");
    const HostRun run = host("--seed 3 --ads banner", script);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string actual = withoutIdentity(run.out);
    const std::string expected = readFile(QM_SOURCE_DIR "/tests/fixtures/determinism/late-taps.expected");
    EXPECT_EQ(actual, expected) << "the run printed:\n" << actual;
}

TEST_F(HostTest, TheAppVisitsTheBackgroundAndComesBack) {
    const HostRun run = host("", "wait 0.1\nbackground 0.2\nwait 0.1\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const size_t away = run.err.find("host: the app goes to the background");
    const size_t back = run.err.find("host: the app comes back to the foreground");
    ASSERT_NE(away, std::string::npos) << run.err;
    ASSERT_NE(back, std::string::npos) << run.err;
    // Both messages could be present in the wrong order; leaving has to be reported before coming
    // back.
    EXPECT_LT(away, back);
}

// The built assets with a level bank of one row a level, whose right answer
// is A: a scripted round then wins 200 whatever the shipped content is.
std::string assetsWhereAWins(const fs::path& work) {
    // Builds the folder inside the test's work folder, so it is deleted along with it. The caller
    // passes the returned path to --assets.
    const fs::path assets = work / "assets";
    fs::create_directories(assets);
    for (const auto& entry : fs::directory_iterator(QM_ASSETS_DIR)) {
        const std::string name = entry.path().filename().string();
        // These two files are replaced by the fixture. Were they linked like the others, writing
        // the bank would go through the link and change the built assets.
        if (name != "DB_Anh.sqlite" && name != "dblevel_param.json")
            fs::create_symlink(entry.path(), assets / name);
    }
    // The parentheses matter: (15, 1) is fifteen entries of 1, one row for each of fifteen levels,
    // while braces would make a list of the two numbers 15 and 1.
    testsupport::FixtureBanks::writeLevelBank(assets.string(), std::vector<int>(15, 1));
    return assets.string();
}

// Starts a round, answers A, walks away after the second question shows and
// lists the store.
const char* const kWinTwoHundred =
    "wait 0.3\n"
    "tap 360 660\n"
    "wait 3\n"
    "tap 360 460\n"
    "wait 6\n"
    "tap 640 820\n"
    "wait 0.3\n"
    "tap-text Yes\n"
    "wait 0.8\n"
    "dump-store\n";

// Lists the names under which the host sets a damaged store aside. Comparing rfind(..., 0) with 0
// is a test for the beginning of the name, so the live store itself is not included. The order is
// whatever the folder gives.
std::vector<std::string> damagedCopies(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("UserDefault.sqlite.damaged-", 0) == 0) names.push_back(name);
    }
    return names;
}

// Three runs on one data folder. The first wins 200; the store is then overwritten, and the second
// wins another 200. A total of 400 shows that the first 200 came back from the copy, since a store
// started afresh would end at 200. The third run only lists the store.
TEST_F(HostTest, ADamagedStoreIsRestoredFromItsLastGoodCopyAndKeptAside) {
    const std::string assets = "--seed 7 --ads rewarded,banner --assets '" + assetsWhereAWins(work_) + "'";
    HostRun run = host(assets, kWinTwoHundred);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_NE(run.out.find("\nscore=200\n"), std::string::npos) << run.out;

    // Replaces the whole store with 4096 bytes that form no database. The temporary stream closes
    // with the statement, so the damage is on disk before the next run.
    std::ofstream(work_ / "data/UserDefault.sqlite", std::ios::binary | std::ios::trunc)
        << std::string(4096, 'Z');
    run = host(assets, kWinTwoHundred);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("UserDefault.sqlite is damaged; it is kept as "), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("\nscore=400\n"), std::string::npos) << run.out;

    // Shows that the restored store was saved and opens normally in a later start.
    run = host(assets, "dump-store\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\nscore=400\n"), std::string::npos) << run.out;
    const std::vector<std::string> kept = damagedCopies(work_ / "data");
    // Exactly one copy after three runs: only the second found damage, and the third did not set
    // the restored store aside again.
    ASSERT_EQ(kept.size(), 1u);
    // The kept file must hold the damaged bytes unchanged, not a repaired or emptied version.
    EXPECT_EQ(readFile(work_ / "data" / kept[0]), std::string(4096, 'Z'));
}

TEST_F(HostTest, ALevelBankCutInHalfIsReplacedAndTheRoundShowsRealQuestions) {
    const std::string assets = "--seed 7 --ads rewarded,banner --assets '" + assetsWhereAWins(work_) + "'";
    // The first run needs no script: it only has to leave the bank's copy in the data folder for
    // the next steps to damage.
    ASSERT_EQ(host(assets).status, 0);
    const fs::path copy = work_ / "data/DB_Anh.sqlite";
    // Measured before the cut, so that the last line can tell a full replacement from a file that
    // stayed short.
    const auto size = fs::file_size(copy);
    fs::resize_file(copy, size / 2);
    const HostRun run = host(assets, "wait 0.3\ntap 360 660\nwait 3\ndump-scene\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("failed its check and was replaced from the shipped bank"), std::string::npos)
        << run.err;
    // This question text comes from the fixture's bank, so the round was played from real rows
    // after the replacement.
    EXPECT_NE(run.out.find("\"L1 Q1\""), std::string::npos) << run.out;
    EXPECT_EQ(fs::file_size(copy), size);
}

TEST_F(HostTest, UnusableFoldersAndScriptsStopTheHostBeforeItStarts) {
    // Prepares the two obstacles the rows use: a plain file where a folder is wanted, and a folder
    // with nothing in it.
    std::ofstream(work_ / "plain") << "a file";
    fs::create_directories(work_ / "empty");
    struct Case {
        const char* arguments;
        const char* error;
    };
    // "plain/below" fails because its parent is a file, and "/proc" because it exists but takes no
    // new files. The --data rows follow the "--data data" that host() passes, and the expected
    // messages show that the later value is the one used.
    const Case cases[] = {
        {"--assets nowhere", "--assets: \"nowhere\" holds no game resources"},
        {"--assets empty", "--assets: \"empty\" holds no game resources"},
        {"--data plain", "--data: cannot create or write the data folder \"plain\""},
        {"--data plain/below", "--data: cannot create or write the data folder \"plain/below\""},
        {"--data /proc", "--data: cannot create or write the data folder \"/proc\""},
        {"--script empty", "cannot read the script \"empty\": it is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const HostRun run = host(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(std::string("quorro-mindrung: ") + c.error), std::string::npos) << run.err;
        // Status 2 alone could also come from a script line failing later on; the absence of the
        // entry line shows that the host stopped before the game began.
        EXPECT_EQ(run.err.find("native entry"), std::string::npos) << "the game started";
    }
}

// The built assets as links, its folders real with their files as links, so
// a case can replace any one file without touching the build.
void linkAssets(const fs::path& to) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(QM_ASSETS_DIR)) {
        const fs::path target = to / entry.path().filename();
        if (!entry.is_directory()) {
            fs::create_symlink(fs::absolute(entry.path()), target);
            continue;
        }
        fs::create_directories(target);
        for (const fs::directory_entry& inner : fs::directory_iterator(entry.path()))
            fs::create_symlink(fs::absolute(inner.path()), target / inner.path().filename());
    }
}

void replaceWith(const fs::path& file, const std::string& bytes) {
    fs::remove_all(file);
    std::ofstream(file, std::ios::binary) << bytes;
}

// A copy of a built bank whose own bytes the case may change.
void copyOfBuilt(const fs::path& file) {
    fs::remove(file);
    fs::copy_file(fs::path(QM_ASSETS_DIR) / file.filename(), file);
}

TEST_F(HostTest, BrokenAssetFoldersStopTheHostNamingTheFile) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& assets)> breakIt;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"no level bank", [](const fs::path& a) { fs::remove(a / "DB_Anh.sqlite"); }, "/DB_Anh.sqlite\" is missing"},
        {"a garbage level bank", [](const fs::path& a) { replaceWith(a / "DB_Anh.sqlite", std::string(40000, '\x7f')); },
         "/DB_Anh.sqlite\" is damaged (file is not a database)"},
        {"a level bank without a table",
         [](const fs::path& a) {
             copyOfBuilt(a / "DB_Anh.sqlite");
             sqlite3* db = nullptr;
             sqlite3_open((a / "DB_Anh.sqlite").c_str(), &db);
             sqlite3_exec(db, "DROP TABLE Questions9", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         "/DB_Anh.sqlite\" is damaged (it has no table Questions9)"},
        {"a garbage level parameter file", [](const fs::path& a) { replaceWith(a / "dblevel_param.json", "[1,2"); },
         "/dblevel_param.json\" is damaged (not a JSON array of row counts)"},
        {"a category parameter file that is no array",
         [](const fs::path& a) { replaceWith(a / "dbsubject_param.json", "{\"counts\":[15]}"); },
         "/dbsubject_param.json\" is damaged (not a JSON array of row counts)"},
        {"a category bank cut in half",
         [](const fs::path& a) {
             copyOfBuilt(a / "subject_quiz.sqlite");
             fs::resize_file(a / "subject_quiz.sqlite", fs::file_size(a / "subject_quiz.sqlite") / 2);
         },
         "/subject_quiz.sqlite\" is damaged (cut short"},
        {"an empty category bank", [](const fs::path& a) { replaceWith(a / "subject_quiz.sqlite", ""); },
         "/subject_quiz.sqlite\" is empty"},
        {"the banks but no res/", [](const fs::path& a) { fs::remove_all(a / "res"); }, "/res\" is missing"},
        {"a menu picture that is not a PNG", [](const fs::path& a) { replaceWith(a / "res/batdau.png", "GIF89a"); },
         "/res/batdau.png\" is damaged (not a PNG picture)"},
        {"a menu picture that cannot be read",
         [](const fs::path& a) {
             fs::remove(a / "res/share.png");
             fs::create_directories(a / "res/share.png");
         },
         "/res/share.png\" cannot be read"},
        {"no font", [](const fs::path& a) { fs::remove(a / "fonts/TCCB.TTF"); }, "/fonts/TCCB.TTF\" is missing"},
        {"a font that is not TrueType", [](const fs::path& a) { replaceWith(a / "fonts/TCCB.TTF", "<html>"); },
         "/fonts/TCCB.TTF\" is damaged (not a TrueType font)"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path assets = work_ / ("assets" + std::to_string(++index));
        linkAssets(assets);
        c.breakIt(assets);
        const HostRun run = host("--assets " + assets.filename().string());
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("quorro-mindrung: --assets: \"" + assets.filename().string() + c.error),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("or leave --assets out"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("native entry"), std::string::npos) << "the game started";
    }
    linkAssets(work_ / "whole");
    EXPECT_EQ(host("--assets whole --exit-after 0.1").status, 0);
}

// Plays a round started by a notification, with some questions taken from a link on the test
// server. The server must therefore be up before the host starts, and it stays alive until the
// test body ends.
TEST_F(HostTest, ANotificationStartsThePushedRoundWhichPlaysItsLinkedQuestionsToTheEnd) {
    PromoServerProcess server(std::string(QM_SOURCE_DIR) + "/tests/fixtures/promo/default",
                              (work_ / "server.log").string());
    ASSERT_FALSE(server.url().empty());
    const std::string script = QM_SOURCE_DIR "/tests/fixtures/scripts/pushed-round.txt";
    const HostRun run =
        host("--seed 3 --ads rewarded,banner --server " + server.url() + " --script '" + script + "'");
    // Status 0 means that no script line failed, so the texts below come from a complete run.
    ASSERT_EQ(run.status, 0) << run.err;
    // The fourth question, from the link, was on the board.
    EXPECT_NE(run.out.find(" GameNoti 0 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"Which ocean is the largest?\""), std::string::npos) << run.out;
    // Six right answers, then the seventh slot was empty: question 6's prize.
    EXPECT_NE(run.out.find("\nscore=3000\n"), std::string::npos) << run.out;
    // The empty seventh slot must end the round as a walk-away, which keeps the prize already won,
    // instead of as an error or a loss.
    EXPECT_NE(run.err.find("question 7 has no playable question; the round ends as a walk-away"),
              std::string::npos);
    EXPECT_NE(run.err.find("##FB isLogin: 0, error: desktop stand-in: refused"), std::string::npos);
    for (const char* name : {"pushed-question-1.png", "pushed-share-bonus.png", "pushed-linked-question.png",
                             "pushed-result.png", "pushed-menu.png"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(picture(name).get(), nullptr);
    }
}

// Fifteen right answers from the menu; the script goes on in the two seconds
// between the last answer's reveal and the result.
std::string winFifteen() {
    std::string script = "wait 0.3\ntap 360 660\nwait 3\n";
    for (int question = 1; question < 15; ++question) script += "tap 360 460\nwait 6\n";
    return script + "tap 360 460\nwait 2.5\n";
}

TEST_F(HostTest, ANotificationOpenedBetweenTheLastAnswerAndTheResultLeavesTheWinPaid) {
    std::ofstream(work_ / "pushed.json") << readFile(QM_SOURCE_DIR "/tests/fixtures/scripts/pushed-round.json");
    const std::string assets = "--seed 7 --ads banner --assets '" + assetsWhereAWins(work_) + "'";
    const HostRun run = host(assets, winFifteen() + "notify pushed.json\nwait 3\ndump-store\ndump-scene\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("notification opened before the round's result was paid; ignored"), std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find("\nscore=150000\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"Excellent! You've got 150,000 $.\""), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(" GameNoti "), std::string::npos) << run.out;
}

// A first start whose storage cannot take the working copy of the level bank
// (a file-size limit below the bank's size, as a nearly full disk would): the
// player is told, and the rounds still ask the shipped questions instead of
// blank ones.
TEST_F(HostTest, AFirstStartThatCannotCopyTheBankTellsThePlayerAndPlaysTheShippedQuestions) {
    // 400 KiB holds the store but not the shipped bank's copy.
    ASSERT_GT(fs::file_size(QM_ASSETS_DIR "/DB_Anh.sqlite"), 400u * 1024);
    const HostRun run = host("--seed 7 --ads rewarded,banner",
                             "wait 0.5\ndump-scene\ntap-text OK\nwait 0.3\ntap 360 660\nwait 3\n"
                             "tap-answer right\nwait 6\ntap 640 820\nwait 0.3\ntap-text Yes\nwait 0.8\n"
                             "dump-store\n",
                             "trap '' XFSZ; ulimit -f 400;");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("Your phone's storage is full"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("the rounds read the shipped bank"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("\nscore=200\n"), std::string::npos) << run.out;
}

// The data folder fills up between two launches: the menu still shows the
// stored money, the player is told once, the win is held and written once
// space returns (here while the app is in the background).
TEST_F(HostTest, AFullDataFolderShowsTheMoneyTellsThePlayerOnceAndPaysTheWinOnceSpaceReturns) {
    testsupport::FullFolder folder((work_ / "data").string());
    if (!folder.usable()) GTEST_SKIP() << "no tmpfs can be mounted and root ignores read-only files";
    const std::string assets = "--seed 7 --ads rewarded,banner --assets '" + assetsWhereAWins(work_) + "'";
    HostRun run = host(assets, kWinTwoHundred);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_NE(run.out.find("\nscore=200\n"), std::string::npos) << run.out;
    folder.fill((work_ / "data/UserDefault.sqlite").string());

    const std::string shots = work_.string();
    std::ofstream(work_ / "script.txt") << "wait 0.5\nshot " + shots + "/full-menu.png\ndump-scene\ntap-text OK\n" +
                                               kWinTwoHundred + "shot " + shots +
                                               "/full-result.png\ntap-text OK\nwait 1\nbackground 2\n";
    const std::string command = "cd '" + work_.string() + "' && '" QM_HOST_BINARY
                                "' --headless --data data --script script.txt " +
                                assets + " 2>err.txt";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string listed;
    char line[4096];
    while (std::fgets(line, sizeof line, out)) {
        listed += line;
        // The win is held in memory; now the space comes back.
        if (std::string(line) == "score=400\n") folder.release();
    }
    const int status = pclose(out);
    const std::string errors = readFile(work_ / "err.txt");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << errors;
    EXPECT_NE(listed.find("\"MONEY: 200\""), std::string::npos) << listed;
    EXPECT_NE(listed.find("\nscore=400\n"), std::string::npos) << listed;
    size_t told = 0;
    for (size_t at = errors.find("the player is told"); at != std::string::npos;
         at = errors.find("the player is told", at + 1))
        ++told;
    EXPECT_EQ(told, 1u) << errors;
    EXPECT_NE(errors.find("UserDefault: cannot store"), std::string::npos) << errors;

    run = host(assets, "dump-store\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\nscore=400\n"), std::string::npos) << run.out;
    for (const char* shot : {"full-menu.png", "full-result.png"}) {
        EXPECT_NE(engine::Image::createWithImageData(
                      engine::FileUtils::getInstance()->getDataFromFile((work_ / shot).string())),
                  nullptr)
            << shot;
    }
}

// Sends one facebook line to each run and checks the report it causes on standard error, or the
// message that refuses it.
TEST_F(HostTest, FacebookLinesPlayTheStandInsReports) {
    struct Case {
        const char* line;
        int status;
        const char* output;  // in stderr
    };
    // Accepted lines end with status 0 even when they report a refusal, because a failed
    // permission is a valid answer to play. Only a line the host cannot read gives 2.
    const Case cases[] = {
        {"facebook share success", 0, ""},
        {"facebook share cancel", 0, ""},
        {"facebook login ok", 0, "##FB isLogin: 1, error: "},
        {"facebook permission fail", 0, "##FB onPermission: 0, error: desktop stand-in: refused"},
        {"facebook share later", 2, "line 2: facebook share later: expected share success|fail|cancel"},
        {"facebook", 2, "line 2: facebook : expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const HostRun run = host("", std::string("wait 0.1\n") + c.line + "\n");
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.output), std::string::npos) << run.err;
    }
}

// A recorded run and the headless replay of its recording.
struct Recorded {
    HostRun played;
    std::string recording;
    HostRun replayed;
};

class RecordingTest : public HostTest {
protected:
    // Plays `script` (its dump lines left out, the store and the scene listed
    // at the end) with --record, in the window or headless, against
    // promo-test-server serving `fixtures` when that is not empty. Then replays
    // the recording headless from an empty data folder with the flags its
    // "# run with:" line names, against a fresh server started on the fixture
    // folder the recording names.
    Recorded recordAndReplay(const std::string& script, const std::string& flags, bool window,
                             const std::string& fixtures = "") {
        std::string source;
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("dump-", 0) != 0 && line != "quit") source += line + "\n";
        std::ofstream(work_ / "source.txt") << source << "dump-store\ndump-scene\n";
        const std::string arguments = flags + " --record recording.txt --script source.txt";
        Recorded run;
        std::error_code ec;
        fs::remove_all(work_ / "data", ec);
        if (fixtures.empty()) {
            run.played = window ? windowHost(arguments) : host(arguments);
        } else {
            PromoServerProcess server(QM_SOURCE_DIR "/tests/fixtures/promo/" + fixtures,
                                      (work_ / "played.log").string());
            const std::string withServer = arguments + " --server " + server.url();
            run.played = window ? windowHost(withServer) : host(withServer);
        }
        run.recording = readFile(work_ / "recording.txt");
        std::string replayFlags = runWithFlags(run.recording);
        std::ofstream(work_ / "replay.txt") << run.recording << "dump-store\ndump-scene\n";
        fs::remove_all(work_ / "data", ec);
        const std::string named = namedFixtures(run.recording);
        if (named.empty()) {
            run.replayed = host(replayFlags + " --script replay.txt");
        } else {
            PromoServerProcess server(named, (work_ / "replayed.log").string());
            replayFlags.replace(replayFlags.find("--server URL"), 12, "--server " + server.url());
            run.replayed = host(replayFlags + " --script replay.txt");
        }
        return run;
    }

    // The fixture folder a recording says its server served, or "".
    static std::string namedFixtures(const std::string& recording) {
        const std::string marker = "promo-test-server with the fixtures ";
        const size_t at = recording.find(marker);
        if (at == std::string::npos) return "";
        const size_t start = at + marker.size();
        return recording.substr(start, recording.find(";\n", start) - start);
    }

    static void expectSameEnd(const Recorded& run) {
        ASSERT_EQ(run.played.status, 0) << run.played.err;
        ASSERT_EQ(run.replayed.status, 0) << run.replayed.err << "\nthe recording:\n" << run.recording;
        EXPECT_NE(run.played.out.find(" Scene "), std::string::npos) << run.played.out;
        EXPECT_EQ(withoutIdentity(run.replayed.out), withoutIdentity(run.played.out))
            << "the recording:\n"
            << run.recording;
    }
};

// Script touches in the window take the mouse's path (SDL's event queue), so
// they are recorded, and replayed, at the points the mouse would give.
TEST_F(RecordingTest, AWindowRunReplaysHeadlessToTheSameStoreAndScene) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run not found";
    struct Case {
        const char* script;
        const char* fixtures;
        std::vector<std::string> recorded;  // in the recording
    };
    const Case cases[] = {
        // 660 design units is 387.5 window pixels, which the mouse gives as 388.
        {"record-round.txt",
         "",
         {"\n# run with: --headless --seed 7 --window 450x800 --ads rewarded,banner\n", "\ndown 360 659.2\n",
          "\nmove 366.4 664\nup 366.4 664\n", "\ntap 640 819.2\n"}},
        // The touches on the panels' buttons are written as the outcomes they picked.
        {"record-overlay.txt",
         "",
         {"\nwait 1\nad close\nwait 0.2\nbackground 0.3", "\nwait 0.3\ntap 360 659.2\n",
          "\nwait 0.2\nshare success\nwait 0.5\n"}},
        // The house ad's configuration and picture, each handed over at its frame.
        {"promo-menu.txt",
         "menu-house-ad",
         {"--server URL\n", "\nhold-answers\nanswer 1   # /Promoly/processRequest.php\n",
          "answer 3   # /house_ad.jpg\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::string script = readFile(fs::path(QM_SOURCE_DIR) / "tests/fixtures/scripts" / c.script);
        std::string flags = runWithFlags(script);
        for (const char* dropped : {"--headless ", "--window 450x800 ", "--data DIR ", " --server URL"}) {
            const size_t at = flags.find(dropped);
            if (at != std::string::npos) flags.erase(at, std::string(dropped).size());
        }
        const Recorded run = recordAndReplay(script, flags, true, c.fixtures);
        expectSameEnd(run);
        for (const std::string& line : c.recorded)
            EXPECT_NE(run.recording.find(line), std::string::npos) << line << " in\n" << run.recording;
        if (*c.fixtures) {
            EXPECT_EQ(namedFixtures(run.recording),
                      fs::canonical(fs::path(QM_SOURCE_DIR) / "tests/fixtures/promo" / c.fixtures).string());
        }
    }
}

TEST_F(RecordingTest, ARecordingNamesTheSeedItDrewAndWhereTheAnswersCameFrom) {
    const std::string round = "wait 0.3\ntap 360 660\nwait 1\n";
    struct Case {
        const char* flags;
        std::string script;
        std::vector<std::string> recorded;
        bool replaysTheSame;
    };
    const Case cases[] = {
        {"--ads none",
         round,
         {"# No --seed was given: the host drew ", "\n# run with: --headless --seed ",
          "No promotion server: its requests failed"},
         true},
        // The money a saved game would hold, set by the script, is written as it was.
        {"--seed 3 --ads none", "set-store score 50000\n" + round, {"\nset-store score 50000\n"}, true},
        // Nothing listens on port 9: the probe gets no answer, as from any server but the test server.
        {"--seed 5 --ads none --server http://127.0.0.1:9",
         round,
         {"# run with: --headless --seed 5 --ads none --server URL\n",
          "The promotion server http://127.0.0.1:9 is a live server: its answers are not part of the\n"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        const Recorded run = recordAndReplay(c.script, c.flags, false);
        for (const std::string& line : c.recorded)
            EXPECT_NE(run.recording.find(line), std::string::npos) << line << " in\n" << run.recording;
        if (c.replaysTheSame) expectSameEnd(run);
    }
}

TEST_F(RecordingTest, AnUnwritableRecordingStopsTheHostBeforeItStarts) {
    const HostRun run = host("--record nowhere/recording.txt --exit-after 0");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("quorro-mindrung: --record: cannot write \"nowhere/recording.txt\""), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("native entry"), std::string::npos) << "the game started";
}

TEST_F(RecordingTest, ReplayLinesAreChecked) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"answer 1\n", "line 1: answer: answers are not held; put hold-answers first"},
        {"hold-answers\nanswer 0\n", "line 2: answer: expected the number of a request"},
        {"hold-answers\nanswer -1\n", "line 2: answer: expected the number of a request"},
        {"hold-answers\nanswer 99\n", "line 2: answer 99: only 1 requests were sent"},
        {"hold-answers now\n", "line 1: hold-answers takes no argument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const HostRun run = host("--ads none", c.script);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
}

}  // namespace

/*
 * Tests the server over real HTTP, the option parser on its own, and the built executable as a
 * child process. Most server tests start a RunningServer on a free port, send targets through its
 * client and compare status, body or the request log with what they expect. The fixture class
 * gives each test its own temporary folder and log file, so logs from different tests never mix.
 * An httplib Result is empty when no complete response came, so it is asserted before it is
 * dereferenced, and the fault cases use the same emptiness as their expected outcome.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tools/promo-test-server/FixtureFolder.h"
#include "tools/promo-test-server/PromoServer.h"
#include "tools/promo-test-server/RequestLog.h"
#include "tools/promo-test-server/ServerOptions.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child gets
// the environment of the test.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using promoserver::FixtureFolder;
using promoserver::PromoServer;
using promoserver::RequestLog;
using promoserver::ServerOptions;

// Binary mode keeps the bytes as they are, so the result can be compared with a response body. A
// file that cannot be opened gives an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Line ends are dropped, so each entry can be compared with a request target. A missing file gives
// an empty list.
std::vector<std::string> readLines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    // The random number in the name keeps test processes that run at the same time out of each
    // other's folders.
    TempFolder() {
        std::random_device random;
        path_ = fs::temp_directory_path() / ("promo-server-test-" + std::to_string(random()));
        fs::create_directories(path_);
    }
    ~TempFolder() {
        // With an error_code remove_all reports a failure instead of throwing it, and an exception
        // leaving a destructor would end the test program.
        std::error_code error;
        fs::remove_all(path_, error);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A PromoServer on a free port, serving on its own thread, with a client.
class RunningServer {
public:
    // Binding happens on the calling thread, so port_ is known before the client is built from it.
    // The constructor returns only once the server reports that it is running, so a test can send
    // requests, or destroy the object, straight away.
    RunningServer(const fs::path& fixtures, const fs::path& logFile)
        : server_(FixtureFolder(fixtures), log_) {
        log_.open(logFile.string());
        port_ = server_.bind(0);
        thread_ = std::thread([this] { server_.listen(); });
        while (!server_.isRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
    }
    // stop() makes listen() return, which lets the join finish. Without the join, destroying a
    // thread that is still joinable would call std::terminate.
    ~RunningServer() {
        server_.stop();
        thread_.join();
    }
    httplib::Result get(const std::string& target) { return client_->Get(target.c_str()); }
    std::string baseUrl() const { return server_.baseUrl(); }
    PromoServer& server() { return server_; }
    httplib::Client& client() { return *client_; }

private:
    // Must stay above server_: members are built in declaration order and destroyed in reverse, so
    // the log exists before the server is given it and outlives it.
    RequestLog log_;
    PromoServer server_;
    int port_ = -1;
    std::thread thread_;
    std::unique_ptr<httplib::Client> client_;
};

const fs::path kDefaultFixtures = PROMO_DEFAULT_FIXTURES;

class PromoTestServer : public ::testing::Test {
protected:
    // Declared before logFile_, whose initializer uses its path. GoogleTest builds a new fixture
    // object for each test, so each starts without a log.
    TempFolder temp_;
    fs::path logFile_ = temp_.path() / "requests.log";
};

struct RouteCase {
    const char* target;
    int status;
    const char* fixture;  // the file whose bytes are the body, or "" for an empty or error body
};

// An unknown cmd and a missing one are both 400. For events, a well-formed id without a fixture is
// 404, while an id that decodes to ../config is 400.
TEST_F(PromoTestServer, AnswersTheProtocolFromFixtures) {
    const RouteCase cases[] = {
        {"/Promoly/"
         "processRequest.php?cmd=0&typeos=1&version=3.3&package=studio.tb.zodivarizo&typeadmob=1&user=u1"
         "&country=",
         200, "config.json"},
        {"/Promoly/processRequest.php?cmd=6&user=u1&typeos=1", 200, ""},
        {"/Promoly/processRequest.php?cmd=9", 400, ""},
        {"/Promoly/processRequest.php", 400, ""},
        {"/Promoly/getEvent.php?idEvent=2&orientation=ver", 404, ""},
        {"/Promoly/getEvent.php?idEvent=..%2Fconfig&orientation=ver", 400, ""},
        {"/house_ad.jpg", 200, "house_ad.jpg"},
        {"/missing.jpg", 404, ""},
    };
    RunningServer server(kDefaultFixtures, logFile_);
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.target);
        httplib::Result result = server.get(c.target);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
        // Only the status counts for errors; their bodies are left open.
        if (c.status != 200) continue;
        EXPECT_EQ(result->body, std::string(c.fixture).empty() ? "" : readFile(kDefaultFixtures / c.fixture));
    }
}

TEST_F(PromoTestServer, NamesItselfAndItsFixtureFolder) {
    RunningServer server(kDefaultFixtures, logFile_);
    httplib::Result result = server.get("/promo-test-server");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    // The path is expected in canonical form, absolute and with symbolic links resolved, however
    // the default folder was spelled.
    EXPECT_EQ(result->body, "promo-test-server\nfixtures=" + fs::canonical(kDefaultFixtures).string() + "\n");
}

TEST_F(PromoTestServer, AnswersPointAtTheServerItself) {
    RunningServer server(kDefaultFixtures, logFile_);
    const std::string targets[] = {
        "/Promoly/processRequest.php?cmd=1&typeos=1&local=0&idapp=quorro-desktop&country=&orientation=ver",
        "/Promoly/getEvent.php?idEvent=1&orientation=ver",
    };
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        httplib::Result answer = server.get(target);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json");
        EXPECT_EQ(answer->body.find("{{server}}"), std::string::npos);
        // Finds the picture's URL and cuts its path out of the JSON. With a base URL of 21
        // characters found at 10 and the closing quote at 44, the path has 44 - 10 - 21 = 13
        // characters, as in /house_ad.jpg. Searching with the slash makes the result start with
        // one, as a target must.
        const size_t at = answer->body.find(server.baseUrl() + "/");
        ASSERT_NE(at, std::string::npos) << answer->body;
        // The picture named there is served by the same server.
        const std::string picture = answer->body.substr(
            at + server.baseUrl().size(), answer->body.find('"', at) - at - server.baseUrl().size());
        httplib::Result image = server.get(picture);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->status, 200);
        EXPECT_EQ(image->get_header_value("Content-Type"), "image/jpeg");
    }
}

// The secret lies one level above the fixture folder. The targets try to reach it with dot
// segments, plain and percent-encoded in either case, and through a link; the others name an
// absolute path or a directory.
TEST_F(PromoTestServer, NeverServesOutsideTheFixtureFolder) {
    const fs::path fixtures = temp_.path() / "fixtures";
    fs::create_directories(fixtures / "sub");
    std::ofstream(temp_.path() / "secret.txt") << "SECRET";
    std::ofstream(fixtures / "sub" / "inside.txt") << "inside";
    // The link's own path lies inside the folder, so a check of the path text alone would let it
    // through.
    fs::create_symlink(temp_.path() / "secret.txt", fixtures / "link.txt");
    RunningServer server(fixtures, logFile_);

    const char* refused[] = {"/../secret.txt",
                             "/%2e%2e/secret.txt",
                             "/sub/../../secret.txt",
                             "/sub/%2E%2E/%2E%2E/secret.txt",
                             "/link.txt",
                             "//etc/passwd",
                             "/sub/",
                             "/sub"};
    for (const char* target : refused) {
        SCOPED_TRACE(target);
        httplib::Result result = server.get(target);
        ASSERT_TRUE(result);
        // Any status but 200 will do, since the client or the server may treat such a path in its
        // own way. What matters is that the secret's text never comes back.
        EXPECT_NE(result->status, 200);
        EXPECT_EQ(result->body.find("SECRET"), std::string::npos);
    }
    // Shows that the refusals above do not come from rejecting the whole subfolder.
    httplib::Result inside = server.get("/sub/inside.txt");
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->body, "inside");
}

// Targets are expected back exactly as sent: a%20b stays encoded, and the request answered with
// 404 is logged too. Each get() waits for its answer before the next is sent, which fixes the
// order.
TEST_F(PromoTestServer, LogsEveryRequestInArrivalOrder) {
    const std::vector<std::string> targets = {
        "/Promoly/processRequest.php?cmd=0&user=a%20b&country=",
        "/missing.jpg",
        "/Promoly/getEvent.php?idEvent=1&orientation=ver",
        "/Promoly/processRequest.php?cmd=6&user=a&typeos=1",
    };
    {
        // The inner scope stops the server and closes the log before the file is read.
        RunningServer server(kDefaultFixtures, logFile_);
        for (const std::string& target : targets) ASSERT_TRUE(server.get(target));
    }
    EXPECT_EQ(readLines(logFile_), targets);
}

TEST_F(PromoTestServer, FaultsFailTheirRouteOnly) {
    struct Case {
        const char* route;
        PromoServer::Fault fault;
        const char* target;
        const char* failure;  // how the client sees it
    };
    const char* config = "/Promoly/processRequest.php?cmd=0&user=u";
    const Case cases[] = {
        {"cmd0", PromoServer::Fault::Refuse, config, "refused"},
        {"cmd0", PromoServer::Fault::Stall, config, "no answer"},
        {"event", PromoServer::Fault::Truncated, "/Promoly/getEvent.php?idEvent=1&orientation=ver",
         "cut short"},
        {"house_ad.jpg", PromoServer::Fault::Oversized, "/house_ad.jpg", "oversized"},
        {"cmd1", PromoServer::Fault::Garbage, "/Promoly/processRequest.php?cmd=1&idapp=x", "garbage"},
    };
    RunningServer server(kDefaultFixtures, logFile_);
    // The stalled route sends no answer, so this timeout is what ends that request; it keeps the
    // wait short.
    server.client().set_read_timeout(std::chrono::milliseconds(300));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        // Faults stay set on the shared server, so the previous one is cleared and each case runs
        // with its own alone.
        server.server().clearFaults();
        server.server().setFault(c.route, c.fault);
        httplib::Result result = server.get(c.target);
        // As a std::string, so that == compares the text and not the pointers.
        const std::string failure = c.failure;
        if (failure == "refused") {
            ASSERT_TRUE(result);
            EXPECT_EQ(result->status, 302);
            const std::string location = result->get_header_value("Location");
            httplib::Client elsewhere(location.substr(0, location.rfind('/')));
            EXPECT_FALSE(elsewhere.Get("/refused"));
        } else if (failure == "no answer" || failure == "cut short") {
            EXPECT_FALSE(result);
        } else if (failure == "oversized") {
            ASSERT_TRUE(result);
            EXPECT_EQ(result->body.size(), PromoServer::kOversizedBytes);
        } else {
            ASSERT_TRUE(result);
            EXPECT_EQ(result->status, 200);
            // The status still claims success; without an opening brace the body cannot hold a
            // JSON object.
            EXPECT_EQ(result->body.find('{'), std::string::npos);
        }
        // Every other route still answers.
        EXPECT_EQ(server.get("/Promoly/processRequest.php?cmd=6&user=u&typeos=1")->status, 200);
    }
}

// When ok is false, the port, fixtures and log fields are not looked at.
struct OptionsCase {
    std::vector<const char*> arguments;
    bool ok;
    int port;
    const char* fixtures;
    const char* log;
};

// 65535 is the highest port accepted and 65536 the first refused, while 80x shows that digits
// followed by other text do not pass. A fault needs a route, an equals sign and a known kind.
TEST(PromoTestServerOptions, ParsesTheCommandLine) {
    const OptionsCase cases[] = {
        {{}, true, 0, PROMO_DEFAULT_FIXTURES, ""},
        {{"--port", "8080", "--fixtures", "/f", "--log", "/l", "--host", "127.0.0.1"},
         true,
         8080,
         "/f",
         "/l"},
        {{"--port", "65535"}, true, 65535, PROMO_DEFAULT_FIXTURES, ""},
        {{"--port", "65536"}, false, 0, "", ""},
        {{"--port", "-1"}, false, 0, "", ""},
        {{"--port", "80x"}, false, 0, "", ""},
        {{"--port"}, false, 0, "", ""},
        {{"--host", "0.0.0.0"}, false, 0, "", ""},
        {{"--verbose"}, false, 0, "", ""},
        {{"--fault", "cmd0=stall", "--fault", "house_ad.jpg=garbage"}, true, 0, PROMO_DEFAULT_FIXTURES, ""},
        {{"--fault", "cmd0"}, false, 0, "", ""},
        {{"--fault", "=stall"}, false, 0, "", ""},
        {{"--fault", "cmd0=explode"}, false, 0, "", ""},
    };
    for (const OptionsCase& c : cases) {
        // The program name comes first, as in a real argv, so --port 65535 gives a count of 3.
        // There is no closing nullptr here, so parse() has to keep to argc.
        std::vector<const char*> argv = {"promo-test-server"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        ServerOptions options;
        const bool ok = options.parse(static_cast<int>(argv.size()), argv.data());
        SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.front());
        EXPECT_EQ(ok, c.ok) << options.error();
        if (!c.ok) {
            EXPECT_FALSE(options.error().empty());
            continue;
        }
        EXPECT_EQ(options.port(), c.port);
        EXPECT_EQ(options.fixtures(), c.fixtures);
        EXPECT_EQ(options.logFile(), c.log);
    }
}

TEST_F(PromoTestServer, APortAnotherServerListensOnIsRefused) {
    RunningServer first(kDefaultFixtures, logFile_);
    const int port = std::stoi(first.baseUrl().substr(first.baseUrl().rfind(':') + 1));
    // Never opened, so the second server writes nothing and the line count below belongs to the
    // first.
    RequestLog log;
    PromoServer second(FixtureFolder(kDefaultFixtures), log);
    EXPECT_EQ(second.bind(port), -1);
    // The first still answers every request.
    for (int i = 0; i < 4; ++i) {
        httplib::Result answer = first.get("/Promoly/processRequest.php?cmd=6&user=x&typeos=1");
        EXPECT_TRUE(answer && answer->status == 200);
    }
    // Were the port shared, some connections could end up at the second server; four lines show
    // that the first got all four.
    EXPECT_EQ(readLines(logFile_).size(), 4u);
}

TEST_F(PromoTestServer, ExecutablePrintsItsPortAndStopsOnSigterm) {
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout becomes the write end of the pipe, and its copy of the read end is
    // closed.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string log = logFile_.string();
    const char* argv[] = {PROMO_SERVER_EXE, "--port", "0", "--log", log.c_str(), nullptr};
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, PROMO_SERVER_EXE, &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or the read below would never see end of file if the
    // child exited without printing a port.
    close(output[1]);
    ASSERT_EQ(spawned, 0);

    FILE* stdoutOfServer = fdopen(output[0], "r");
    int port = 0;
    // Blocks until the child has printed its port, which is also the sign that it has bound it.
    const bool gotPort = std::fscanf(stdoutOfServer, "%d", &port) == 1;
    std::fclose(stdoutOfServer);
    if (gotPort) {
        httplib::Client client("127.0.0.1", port);
        httplib::Result answer = client.Get("/Promoly/processRequest.php?cmd=6&user=x&typeos=1");
        EXPECT_TRUE(answer && answer->status == 200);
    }
    // The child is stopped and reaped before the port is asserted, since a failed ASSERT returns
    // at once and would leave it running.
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);

    ASSERT_TRUE(gotPort);
    EXPECT_GT(port, 0);
    // A process killed by SIGTERM itself would not count as exited, so this proves that the signal
    // was caught and main returned 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readLines(logFile_),
              std::vector<std::string>{"/Promoly/processRequest.php?cmd=6&user=x&typeos=1"});
}

}  // namespace

// The level bank's part of a round's start, with levels 1-5 of 15 rows
// against 300,000 rows (levels 6-15 hold 15 either way): opening the working
// copy with its check, then drawing questions 1-5. And the peak memory of a
// first start, which copies the shipped bank into the data folder.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "game/data/DataGameManager.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSmallRows = 15;

std::string folderFor(int rows) { return "/tmp/qm-round-start-bench-" + std::to_string(rows); }

// The shipped bank of `rows` rows in levels 1-5, with its parameter file.
// Built once and kept: 300,000 rows take several seconds to write.
std::string shippedBank(int rows) {
    const std::string folder = folderFor(rows) + "/assets";
    const std::string bank = folder + "/DB_Anh.sqlite";
    if (fs::exists(folder + "/dblevel_param.json")) return folder;
    fs::remove_all(folder);
    fs::create_directories(folder);
    sqlite3* db = nullptr;
    sqlite3_open(bank.c_str(), &db);
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    std::string counts;
    for (int level = 1; level <= 15; ++level) {
        const int levelRows = level <= 5 ? rows : kSmallRows;
        const std::string table = "Questions" + std::to_string(level);
        sqlite3_exec(db,
                     ("create table " + table +
                      " (_id INTEGER PRIMARY KEY, question TEXT, a TEXT, b TEXT, c TEXT, d TEXT, answer INTEGER)")
                         .c_str(),
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, ("insert into " + table + " values (?, ?, ?, ?, ?, ?, ?)").c_str(), -1, &insert,
                           nullptr);
        for (int id = 1; id <= levelRows; ++id) {
            const std::string question = "Which of these is question number " + std::to_string(id) +
                                         " of level " + std::to_string(level) + " in the bench bank?";
            sqlite3_bind_int(insert, 1, id);
            sqlite3_bind_text(insert, 2, question.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, "First answer", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 4, "Second answer", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 5, "Third answer", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 6, "Fourth answer", -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 7, id % 4 + 1);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        counts += (level > 1 ? "," : "") + std::to_string(levelRows);
    }
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    (void)engine::FileUtils::getInstance()->writeStringToFile("[" + counts + "]", folder + "/dblevel_param.json");
    return folder;
}

// Points the game at the bank of `rows` rows and an empty data folder.
void useBank(int rows) {
    engine::Log::setQuiet(true);
    const std::string data = folderFor(rows) + "/data";
    fs::remove_all(data);
    engine::FileUtils::getInstance()->setSearchPaths({shippedBank(rows)});
    engine::UserDefault::destroyInstance();
    engine::FileUtils::getInstance()->setWritablePath(data);
}

void startRound() {
    DataGameManager::destroyInstance();
    DataGameManager* data = DataGameManager::getInstance();
    data->loadedQuestionCount = 0;
    data->loadGroupQuestion();
    benchmark::DoNotOptimize(data->getQuestion(5)->getTrueAns());
}

void BM_RoundStart(benchmark::State& state) {
    useBank(static_cast<int>(state.range(0)));
    startRound();  // the first start makes the working copy
    for (auto _ : state) startRound();
    DataGameManager::destroyInstance();
}

// A first start in a fresh process (this program run again with
// --first-start ROWS): the peak resident memory it reaches.
void BM_FirstStartPeakMemory(benchmark::State& state) {
    const std::string rows = std::to_string(state.range(0));
    shippedBank(static_cast<int>(state.range(0)));
    rusage usage{};
    for (auto _ : state) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl("/proc/self/exe", "round_start_bench", "--first-start", rows.c_str(), nullptr);
            ::_exit(127);
        }
        int status = 0;
        ::wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the first start failed");
    }
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

BENCHMARK(BM_RoundStart)
    ->Arg(kSmallRows)
    ->Arg(300000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstStartPeakMemory)->Arg(kSmallRows)->Arg(300000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--first-start") {
        useBank(std::stoi(argv[2]));
        startRound();
        return DataGameManager::getInstance()->getQuestion(5)->getQuestion().empty() ? 1 : 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

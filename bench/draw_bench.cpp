// One level draw from a table of 100, 1,000 and 10,000 rows: the direct read
// the game uses (by key, statements kept), against stepping through
// "select * from QuestionsL" to the drawn row, as the first version did.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "game/data/Question.h"
#include "game/data/QuestionRowReader.h"

namespace {

constexpr int kLevel = 7;

// A bank file with one level table of `rows` rows, numbered 1..rows.
sqlite3* makeBank(int rows) {
    const std::string path = "/tmp/qm-draw-bench-" + std::to_string(rows) + ".sqlite";
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "create table Questions7 (_id INTEGER PRIMARY KEY, question TEXT, a TEXT, b TEXT, c TEXT, "
                 "d TEXT, answer INTEGER); begin;",
                 nullptr, nullptr, nullptr);
    for (int id = 1; id <= rows; ++id) {
        const std::string sql = "insert into Questions7 values (" + std::to_string(id) +
                                ", 'Which of these is question number " + std::to_string(id) +
                                " of the bench table?', 'First answer', 'Second answer', 'Third answer', "
                                "'Fourth answer', " +
                                std::to_string(id % 4 + 1) + ")";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "commit;", nullptr, nullptr, nullptr);
    return db;
}

const char* text(sqlite3_stmt* stmt, int column) {
    return reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
}

// The first version's draw: prepare, step n times, read, finalize.
void steppedDraw(sqlite3* db, int n, Question& out) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "select * from Questions7", -1, &stmt, nullptr);
    int reached = 0;
    while (reached < n && sqlite3_step(stmt) == SQLITE_ROW) ++reached;
    if (reached == n) {
        out.setTrueAns(sqlite3_column_int(stmt, 6));
        out.loadData(text(stmt, 1), text(stmt, 2), text(stmt, 3), text(stmt, 4), text(stmt, 5));
    }
    sqlite3_finalize(stmt);
}

// Times `drawRow(n, question)` for seeded draws of n over a table of
// state.range(0) rows; `makeDraw(db)` builds it on the bank.
template <typename MakeDraw>
void timeDraws(benchmark::State& state, MakeDraw makeDraw) {
    const int rows = static_cast<int>(state.range(0));
    sqlite3* db = makeBank(rows);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> draw(1, rows);
    Question question;
    {
        auto drawRow = makeDraw(db);
        for (auto _ : state) drawRow(draw(random), question);
    }
    sqlite3_close(db);
}

void BM_SteppedDraw(benchmark::State& state) {
    timeDraws(state, [](sqlite3* db) { return [db](int n, Question& out) { steppedDraw(db, n, out); }; });
}

void BM_DirectDraw(benchmark::State& state) {
    timeDraws(state, [rows = static_cast<int>(state.range(0))](sqlite3* db) {
        std::array<int, QuestionRowReader::kLevels> counts{};
        counts[kLevel - 1] = rows;
        return [reader = std::make_shared<QuestionRowReader>(db, counts)](int n, Question& out) {
            (void)reader->read(kLevel, n, out);
        };
    });
}

// Both draws at 100, 1,000 and 10,000 rows, as medians of five runs.
void atEveryTableSize(benchmark::internal::Benchmark* bench) {
    bench->Arg(100)
        ->Arg(1000)
        ->Arg(10000)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

}  // namespace

BENCHMARK(BM_SteppedDraw)->Apply(atEveryTableSize);
BENCHMARK(BM_DirectDraw)->Apply(atEveryTableSize);

BENCHMARK_MAIN();

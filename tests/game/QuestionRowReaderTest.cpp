// The level draw reads the n-th row directly; it must return exactly the row
// that stepping n times through "select * from QuestionsL" reaches, whatever
// column 0 is called and whatever the parameter file counts.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "game/data/Question.h"
#include "game/data/QuestionRowReader.h"

namespace {

// Checks that reading the n-th row directly gives the same row as scanning the table from its
// start. A table case describes one level's table; the fixture builds it in a temporary database,
// and the test asks the reader for each position in turn, comparing the result with a plain scan
// of the same connection. The scan is the reference, so the cases state no expected rows of their
// own. A separate test covers levels that have no table.
struct TableCase {
    const char* name;
    int level;
    std::vector<int> ids;  // column 0, in insertion order
    // Column 0's declaration and the table's options.
    const char* column0 = "_id INTEGER PRIMARY KEY";
    const char* options = "";
    int count = -1;  // the parameter file's row count; -1: the number of ids
};

class QuestionRowReaderTest : public ::testing::TestWithParam<TableCase> {
protected:
    void SetUp() override {
        // The case name is part of the path, so cases do not share a database file.
        path_ = ::testing::TempDir() + "row-reader-" + GetParam().name + ".sqlite";
        // A file left by an aborted run would make the CREATE TABLE below fail.
        std::remove(path_.c_str());
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db_), SQLITE_OK);
        const TableCase& c = GetParam();
        const std::string table = "Questions" + std::to_string(c.level);
        exec("create table " + table + " (" + c.column0 +
             ", question TEXT, a TEXT, b TEXT, c TEXT, d TEXT, answer INTEGER)" + c.options);
        for (int id : c.ids) {
            // The id is written into the text, so a row's id, and from it the answer, can be
            // worked out again from what was read: id 7 gives "q7" and answer 7 % 4 + 1 = 4.
            const std::string q = "'q" + std::to_string(id) + "'";
            exec("insert into " + table + " values (" + std::to_string(id) + ", " + q +
                 ", 'a', 'b', 'c', 'd', " + std::to_string(id % 4 + 1) + ")");
        }
    }
    void TearDown() override {
        // Closed before the file is removed, since some platforms refuse to delete an open file.
        sqlite3_close(db_);
        std::remove(path_.c_str());
    }
    void exec(const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }

    // The row a scan reaches after n steps, or "" when there is none.
    std::string stepped(int level, int n) {
        sqlite3_stmt* stmt = nullptr;
        const std::string sql = "select * from Questions" + std::to_string(level);
        sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr);
        std::string text;
        int reached = 0;
        while (reached < n && sqlite3_step(stmt) == SQLITE_ROW) ++reached;
        // Column 1 is the question text. If the scan ended before n steps there is no current row
        // to read and the text stays empty, which the test takes as "no such row".
        if (reached == n) text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        sqlite3_finalize(stmt);
        return text;
    }

    std::string path_;
    sqlite3* db_ = nullptr;
};

TEST_P(QuestionRowReaderTest, ReturnsTheRowTheScanReaches) {
    const TableCase& c = GetParam();
    const int rows = static_cast<int>(c.ids.size());
    std::array<int, QuestionRowReader::kLevels> counts{};
    // Levels count from 1, the array from 0. The other levels keep a count of 0.
    counts[static_cast<size_t>(c.level - 1)] = c.count < 0 ? rows : c.count;
    QuestionRowReader reader(db_, counts);
    // Goes one position past the end, where the reader must report no row and leave the question
    // alone. For the empty table that is the sole position tried.
    for (int n = 1; n <= rows + 1; ++n) {
        SCOPED_TRACE(n);
        Question question;
        question.loadData("before", "", "", "", "");
        const QuestionRowReader::Result result = reader.read(c.level, n, question);
        const std::string expected = stepped(c.level, n);
        if (expected.empty()) {
            EXPECT_EQ(result, QuestionRowReader::Result::kNoRow);
            EXPECT_EQ(question.getQuestion(), "before");
        } else {
            EXPECT_EQ(result, QuestionRowReader::Result::kRow);
            EXPECT_EQ(question.getQuestion(), expected);
            // Drops the "q" and repeats the fixture's formula: "q40" gives 40 % 4 + 1 = 1.
            EXPECT_EQ(question.getTrueAns(), std::stoi(expected.substr(1)) % 4 + 1);
        }
    }
}

// The ids are chosen so that position and id differ. With 1, 2, 4 the third row has id 4; from
// zero, the first row has id 0. An INTEGER PRIMARY KEY is scanned in key order, so 5, 4, 3, 2, 1
// comes back as 1 to 5, while the plain "n INTEGER" column keeps the insertion order 70, 10, 40.
// In the short-counted case rows 5 and 6 must still be found although the file counts four.
INSTANTIATE_TEST_SUITE_P(Tables, QuestionRowReaderTest,
                         ::testing::Values(TableCase{"one_to_n", 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                                           TableCase{"one_to_n_inserted_backwards", 4, {5, 4, 3, 2, 1}},
                                           TableCase{"gaps", 2, {3, 4, 7, 10, 11, 40}},
                                           TableCase{"one_missing_at_the_end_of_the_keys", 3, {1, 2, 4}},
                                           TableCase{"from_zero", 15, {0, 1, 2, 3}},
                                           TableCase{"empty", 7, {}},
                                           TableCase{"row_id_named_id", 5, {1, 2, 3, 4}, "id INTEGER PRIMARY KEY"},
                                           TableCase{"row_id_named_id_with_gaps", 6, {2, 5, 9}, "id INTEGER PRIMARY KEY"},
                                           // Column 0 is no alias: SQLite's own rowid numbers the rows.
                                           TableCase{"rowid_only", 8, {70, 10, 40}, "n INTEGER"},
                                           TableCase{"rowid_only_text_ids", 9, {1, 2, 3}, "_id TEXT"},
                                           TableCase{"no_rowid", 10, {3, 1, 2}, "_id INTEGER PRIMARY KEY",
                                                     " WITHOUT ROWID"},
                                           // The file counts fewer rows than the table holds.
                                           TableCase{"counted_short", 11, {1, 2, 3, 4, 5, 6}, "_id INTEGER PRIMARY KEY",
                                                     "", 4}),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the case names must keep to them.
                             return std::string(info.param.name);
                         });

TEST(QuestionRowReaderErrors, AMissingTableIsAnErrorAndLeavesTheQuestion) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    {
        // The inner block ends the reader's life before the connection is closed, because
        // sqlite3_close refuses a connection that still has open statements.
        QuestionRowReader reader(db, {});
        Question question;
        question.loadData("before", "", "", "", "");
        EXPECT_FALSE(reader.ready(5));
        EXPECT_EQ(reader.read(5, 1, question), QuestionRowReader::Result::kError);
        // A level past the last one is reported as an error just like a missing table, and the
        // question is left as it was.
        EXPECT_EQ(reader.read(16, 1, question), QuestionRowReader::Result::kError);
        EXPECT_EQ(question.getQuestion(), "before");
    }
    sqlite3_close(db);
}

}  // namespace

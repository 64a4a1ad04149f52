// The level draw reads the n-th row directly; it must return exactly the row
// that stepping n times through "select * from QuestionsL" reaches.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/data/Question.h"
#include "game/data/QuestionRowReader.h"

namespace {

// The level picks the table, and each id becomes a row's _id. The name goes into both the database
// file name and the test name, so it must be unique and use only letters, digits and underscores.
struct TableCase {
    const char* name;
    int level;
    std::vector<int> ids;  // in insertion order
};

// Builds one real table per case, then compares two routes to row n: the reader under test and a
// plain scan in stepped().
class QuestionRowReaderTest : public ::testing::TestWithParam<TableCase> {
protected:
    void SetUp() override {
        path_ = ::testing::TempDir() + "row-reader-" + GetParam().name + ".sqlite";
        // A file left by an aborted run would make "create table" fail.
        std::remove(path_.c_str());
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db_), SQLITE_OK);
        const TableCase& c = GetParam();
        const std::string table = "Questions" + std::to_string(c.level);
        exec("create table " + table +
             " (_id INTEGER PRIMARY KEY, question TEXT, a TEXT, b TEXT, c TEXT, d TEXT, answer INTEGER)");
        for (int id : c.ids) {
            const std::string q = "'q" + std::to_string(id) + "'";
            // The answer follows from the id, so it can be recomputed from the text: id 11 gives
            // 11 % 4 + 1 = 4.
            exec("insert into " + table + " values (" + std::to_string(id) + ", " + q +
                 ", 'a', 'b', 'c', 'd', " + std::to_string(id % 4 + 1) + ")");
        }
    }
    void TearDown() override {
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
        // Column 0 is _id, so 1 is the question. The text is copied before finalize, which frees
        // SQLite's buffer.
        if (reached == n) text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        sqlite3_finalize(stmt);
        return text;
    }

    std::string path_;
    sqlite3* db_ = nullptr;
};

TEST_P(QuestionRowReaderTest, ReturnsTheRowTheScanReaches) {
    const TableCase& c = GetParam();
    QuestionRowReader reader(db_);
    const int rows = static_cast<int>(c.ids.size());
    // Goes one past the end, so the no-row result is checked for each table; the empty one has
    // only that step.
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
            // Dropping the leading "q" gives back the id: "q40" becomes 40, hence answer 1.
            EXPECT_EQ(question.getTrueAns(), std::stoi(expected.substr(1)) % 4 + 1);
        }
    }
}

// Since _id is the integer primary key, the scan runs in key order even after backward inserts.
// Where keys are not 1 to n, position and key differ: in "gaps" the third row has _id 7, and in
// "from_zero" the first has _id 0.
INSTANTIATE_TEST_SUITE_P(Tables, QuestionRowReaderTest,
                         ::testing::Values(TableCase{"one_to_n", 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                                           TableCase{"one_to_n_inserted_backwards", 4, {5, 4, 3, 2, 1}},
                                           TableCase{"gaps", 2, {3, 4, 7, 10, 11, 40}},
                                           TableCase{"one_missing_at_the_end_of_the_keys", 3, {1, 2, 4}},
                                           TableCase{"from_zero", 15, {0, 1, 2, 3}},
                                           TableCase{"empty", 7, {}}),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(QuestionRowReaderErrors, AMissingTableIsAnErrorAndLeavesTheQuestion) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    {
        // The inner block destroys the reader before sqlite3_close, which refuses to close a
        // connection that still has open statements.
        QuestionRowReader reader(db);
        Question question;
        question.loadData("before", "", "", "", "");
        EXPECT_FALSE(reader.ready(5));
        EXPECT_EQ(reader.read(5, 1, question), QuestionRowReader::Result::kError);
        // Level 16 lies past the fifteen levels and gives the same error as a table that does not
        // exist.
        EXPECT_EQ(reader.read(16, 1, question), QuestionRowReader::Result::kError);
        EXPECT_EQ(question.getQuestion(), "before");
    }
    sqlite3_close(db);
}

}  // namespace

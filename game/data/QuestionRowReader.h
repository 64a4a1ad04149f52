#pragma once

#include <array>
#include <cstdint>

class Question;
struct sqlite3;
struct sqlite3_stmt;

// Reads the n-th row (in table order) of a level table "QuestionsL" of the
// level bank, without stepping through the rows before it. A table whose
// "_id" values run 1..rows with no gaps is read by its key; any other table by
// an offset into the same order, so both return the row a scan would reach
// after n steps. Statements are prepared once and kept until the reader goes.
class QuestionRowReader {
public:
    static constexpr int kLevels = 15;

    // `database` stays owned by the caller and must outlive the reader.
    explicit QuestionRowReader(sqlite3* database);
    ~QuestionRowReader();
    QuestionRowReader(const QuestionRowReader&) = delete;
    QuestionRowReader& operator=(const QuestionRowReader&) = delete;

    // True once the statements of `level` are prepared (prepares them on
    // first use; a failure is logged).
    bool ready(int level);

    enum class Result { kRow, kNoRow, kUnreadable, kError };
    // Loads row n (1-based) of level `level` (1..15) into `out`. Otherwise
    // `out` is left as it was: kNoRow, the table has fewer than n rows;
    // kUnreadable, the row has an empty text or no right answer 1..4, which no
    // player could win (logged); kError, SQLite failed (its message logged).
    Result read(int level, int n, Question& out);

private:
    struct Table {
        sqlite3_stmt* byKey = nullptr;
        sqlite3_stmt* byOffset = nullptr;
        bool measured = false;
        bool contiguous = false;
    };
    bool prepare(Table& table, int level);
    bool measure(Table& table, int level);
    Result step(sqlite3_stmt* stmt, Question& out);

    sqlite3* database;
    std::array<Table, kLevels> tables{};
};

#pragma once

#include <array>
#include <cstdint>

class Question;
struct sqlite3;
struct sqlite3_stmt;

// Reads the n-th row (in table order) of a level table "QuestionsL" of the
// level bank, without stepping through the rows before it. Column 0 is the
// row id whatever it is called: SQLite's rowid, which an integer primary key
// aliases and in whose order a plain scan runs. A table whose row ids run
// 1..count (the parameter file's row count) is read by row id; any other
// table, and a row id read that misses, by an offset into the same order, so
// both return the row a scan would reach after n steps. Knowing which needs
// only the smallest and largest row id, two look-ups whose cost does not grow
// with the table. A parameter file that counts more rows than its table holds
// breaks its own rule; rows are then still real rows of the table, though not
// always the ones a scan reaches. Statements are prepared once and kept until
// the reader goes.
class QuestionRowReader {
public:
    static constexpr int kLevels = 15;

    // `database` stays owned by the caller and must outlive the reader;
    // `rowCounts[k]` is the parameter file's row count of level k + 1.
    QuestionRowReader(sqlite3* database, const std::array<int, kLevels>& rowCounts);
    ~QuestionRowReader();
    QuestionRowReader(const QuestionRowReader&) = delete;
    QuestionRowReader& operator=(const QuestionRowReader&) = delete;

    // True once the statements of `level` are prepared (prepares them on
    // first use; a failure is logged).
    bool ready(int level);
    // True when the level's table can be read, holds a row, and its row ids
    // span at least its row count (a table without row ids: holds a row).
    bool canHoldItsRows(int level);

    enum class Result { kRow, kNoRow, kUnreadable, kError };
    // Loads row n (1-based) of level `level` (1..15) into `out`. Otherwise
    // `out` is left as it was: kNoRow, the table has fewer than n rows;
    // kUnreadable, the row has an empty text or no right answer 1..4, which no
    // player could win (logged); kError, SQLite failed (its message logged).
    Result read(int level, int n, Question& out);

private:
    struct Table {
        sqlite3_stmt* byRowId = nullptr;
        sqlite3_stmt* byOffset = nullptr;
        bool measured = false;
        bool hasRows = false;
        bool hasRowIds = false;
        int64_t smallest = 0;
        int64_t largest = 0;
    };
    Table* measured(int level);
    bool measureRowIds(Table& table, int level);
    bool measureAnyRow(Table& table, int level);
    Result readByRowId(Table& table, int level, int n, Question& out);
    Result readAt(sqlite3_stmt* stmt, int64_t value, Question& out);
    Result step(sqlite3_stmt* stmt, Question& out);

    sqlite3* database;
    std::array<int, kLevels> rowCounts;
    std::array<Table, kLevels> tables{};
};

/*
 * Reads one question of a level by its number, counted from 1, and reports whether it got a row,
 * found none, found an unreadable one or failed. The first use of a level prepares its offset
 * statement and measures its table; both results are kept for later reads. A read goes by row id
 * when the ids match the level's row count, and otherwise, or when that id is missing, by offset.
 * Both ways end in the same bind, step and reset.
 */
#include "game/data/QuestionRowReader.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "game/data/Question.h"

namespace {
const char* columnText(sqlite3_stmt* stmt, int column) {
    return reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
}

// The table name comes from the level number alone, never from outside text.
std::string tableName(int level) { return "Questions" + std::to_string(level); }

bool prepare(sqlite3* db, const std::string& sql, sqlite3_stmt** stmt) {
    return sqlite3_prepare_v2(db, sql.c_str(), -1, stmt, nullptr) == SQLITE_OK;
}
}  // namespace

QuestionRowReader::QuestionRowReader(sqlite3* database, const std::array<int, kLevels>& rowCounts)
    : database(database), rowCounts(rowCounts) {}

// The connection must still be open here, since these statements belong to it. Levels never used
// hold null, which sqlite3_finalize ignores.
QuestionRowReader::~QuestionRowReader() {
    for (Table& table : tables) {
        sqlite3_finalize(table.byRowId);
        sqlite3_finalize(table.byOffset);
    }
}

// The range check protects the index into tables, and measured relies on it too. A failed prepare
// leaves byOffset null, so the next call tries again.
bool QuestionRowReader::ready(int level) {
    if (!database || level < 1 || level > kLevels) return false;
    Table& table = tables[static_cast<size_t>(level - 1)];
    if (table.byOffset) return true;
    if (prepare(database, "select * from " + tableName(level) + " limit 1 offset ?", &table.byOffset)) return true;
    engine::Log::print("error: %s!", sqlite3_errmsg(database));
    table.byOffset = nullptr;
    return false;
}

// Two subqueries, each answered from one end of the table's b-tree; a single
// "select min(rowid), max(rowid)" would scan the whole table.
bool QuestionRowReader::measureRowIds(Table& table, int level) {
    const std::string name = tableName(level);
    sqlite3_stmt* stmt = nullptr;
    if (!prepare(database, "select (select min(rowid) from " + name + "), (select max(rowid) from " + name + ")",
                 &stmt)) {
        sqlite3_finalize(stmt);
        return false;
    }
    const bool stepped = sqlite3_step(stmt) == SQLITE_ROW;
    if (stepped) {
        table.hasRowIds = true;
        // This query returns one row even for an empty table, with NULL in both columns, so the
        // type of the maximum tells whether there are rows.
        table.hasRows = sqlite3_column_type(stmt, 1) == SQLITE_INTEGER;
        table.smallest = sqlite3_column_int64(stmt, 0);
        table.largest = sqlite3_column_int64(stmt, 1);
    }
    sqlite3_finalize(stmt);
    return stepped;
}

// A table without row ids (declared WITHOUT ROWID): only whether it has a row.
bool QuestionRowReader::measureAnyRow(Table& table, int level) {
    sqlite3_stmt* stmt = nullptr;
    bool read = prepare(database, "select 1 from " + tableName(level) + " limit 1", &stmt);
    const int status = read ? sqlite3_step(stmt) : SQLITE_ERROR;
    // SQLITE_DONE is a successful read of an empty table, so it returns true with hasRows false.
    read = status == SQLITE_ROW || status == SQLITE_DONE;
    table.hasRows = status == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return read;
}

QuestionRowReader::Table* QuestionRowReader::measured(int level) {
    if (!ready(level)) return nullptr;
    Table& table = tables[static_cast<size_t>(level - 1)];
    // The second measure runs only if the first fails, as it does on a table with no rowid column.
    // Failure is not remembered, but success is, so rows added later would not change the measured
    // range.
    if (!table.measured && !measureRowIds(table, level) && !measureAnyRow(table, level)) {
        engine::Log::print("error: %s!", sqlite3_errmsg(database));
        return nullptr;
    }
    table.measured = true;
    return &table;
}

bool QuestionRowReader::canHoldItsRows(int level) {
    const Table* table = measured(level);
    if (!table || !table->hasRows) return false;
    const int64_t count = std::max(rowCounts[static_cast<size_t>(level - 1)], 1);
    // Row ids 3 to 12 leave room for 12 - 3 + 1 = 10 rows: a count of 10 passes, 11 does not. Gaps
    // inside the range go unnoticed. Without row ids, having one row is enough.
    return !table->hasRowIds || table->largest - table->smallest + 1 >= count;
}

QuestionRowReader::Result QuestionRowReader::read(int level, int n, Question& out) {
    Table* table = measured(level);
    if (!table) return Result::kError;
    if (n < 1) return Result::kNoRow;
    // With a count of 40 and ids from 1 to 40, id n is taken as row n. If id 17 is missing, the
    // read falls through to offset 16 and gets the seventeenth existing row instead.
    const bool byRowId = table->hasRowIds && table->smallest == 1 &&
                         table->largest == rowCounts[static_cast<size_t>(level - 1)];
    if (byRowId) {
        const Result result = readByRowId(*table, level, n, out);
        if (result != Result::kNoRow) return result;
    }
    return readAt(table->byOffset, n - 1, out);
}

// Row ids 1..count with count rows in the table are exactly the positions; a
// miss means the parameter file counts more rows than there are, and the
// caller falls back to the offset read.
QuestionRowReader::Result QuestionRowReader::readByRowId(Table& table, int level, int n, Question& out) {
    if (!table.byRowId &&
        !prepare(database, "select * from " + tableName(level) + " where rowid = ?", &table.byRowId)) {
        engine::Log::print("error: %s!", sqlite3_errmsg(database));
        table.byRowId = nullptr;
        return Result::kError;
    }
    return readAt(table.byRowId, n, out);
}

QuestionRowReader::Result QuestionRowReader::readAt(sqlite3_stmt* stmt, int64_t value, Question& out) {
    sqlite3_bind_int64(stmt, 1, value);
    const Result result = step(stmt, out);
    // The cached statement must be reset before its next bind, which SQLite refuses on a statement
    // still in mid-step. It comes after step has copied the texts and logged any error.
    sqlite3_reset(stmt);
    return result;
}

QuestionRowReader::Result QuestionRowReader::step(sqlite3_stmt* stmt, Question& out) {
    const int status = sqlite3_step(stmt);
    if (status == SQLITE_DONE) return Result::kNoRow;
    if (status != SQLITE_ROW) {
        engine::Log::print("error: %s!", sqlite3_errmsg(database));
        return Result::kError;
    }
    const int trueAns = sqlite3_column_int(stmt, 6);
    // The row is built aside and moved into out only after passing the checks, so every result but
    // kRow leaves the caller's question untouched.
    Question row;
    row.loadData(columnText(stmt, 1), columnText(stmt, 2), columnText(stmt, 3), columnText(stmt, 4),
                 columnText(stmt, 5));
    // A NULL column has become empty text by now, so it fails here just as an empty one does.
    const bool readable = trueAns >= 1 && trueAns <= 4 && !row.getQuestion().empty() &&
                          !row.getAnsA().empty() && !row.getAnsB().empty() && !row.getAnsC().empty() &&
                          !row.getAnsD().empty();
    if (!readable) {
        engine::Log::print("loadQuestion: a row has an empty text or no right answer 1..4; drawing again");
        return Result::kUnreadable;
    }
    row.setTrueAns(trueAns);
    out = std::move(row);
    return Result::kRow;
}

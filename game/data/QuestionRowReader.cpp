/*
 * Reads single rows of a level table through prepared statements kept per level. A read first
 * makes sure both statements exist, then measures the table once to choose between key and offset
 * lookup, binds the row number, steps, and resets the statement for reuse. A row reaches the
 * caller's Question only after its texts and right answer pass the checks.
 */
#include "game/data/QuestionRowReader.h"

#include <sqlite3.h>

#include <cstdio>
#include <utility>

#include "engine/platform/Log.h"
#include "game/data/Question.h"

namespace {
const char* columnText(sqlite3_stmt* stmt, int column) {
    return reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
}

// The table name comes from the level number alone, never from outside text.
bool prepareFor(sqlite3* db, int level, const char* format, sqlite3_stmt** stmt) {
    // The longest statement here takes 52 characters with a two-digit level, so the buffer does
    // not cut it.
    char sql[96];
    std::snprintf(sql, sizeof sql, format, level);
    return sqlite3_prepare_v2(db, sql, -1, stmt, nullptr) == SQLITE_OK;
}
}  // namespace

QuestionRowReader::QuestionRowReader(sqlite3* database) : database(database) {}

// sqlite3_close refuses to close a connection that still has open statements, so the reader has to
// go first.
QuestionRowReader::~QuestionRowReader() {
    for (Table& table : tables) {
        sqlite3_finalize(table.byKey);
        sqlite3_finalize(table.byOffset);
    }
}

bool QuestionRowReader::prepare(Table& table, int level) {
    if (table.byKey && table.byOffset) return true;
    if (!prepareFor(database, level, "select * from Questions%d where _id = ?", &table.byKey) ||
        !prepareFor(database, level, "select * from Questions%d limit 1 offset ?", &table.byOffset)) {
        engine::Log::print("error: %s!", sqlite3_errmsg(database));
        // Both or neither: a half-prepared pair is released and nulled, so the next call starts
        // over without leaking the first statement.
        sqlite3_finalize(table.byKey);
        sqlite3_finalize(table.byOffset);
        table.byKey = table.byOffset = nullptr;
        return false;
    }
    return true;
}

// Once per table: "_id" runs 1..rows exactly when the smallest is 1 and the
// largest equals the row count (the key is unique).
bool QuestionRowReader::measure(Table& table, int level) {
    if (table.measured) return true;
    sqlite3_stmt* stmt = nullptr;
    if (!prepareFor(database, level, "select count(*), min(_id), max(_id) from Questions%d", &stmt) ||
        sqlite3_step(stmt) != SQLITE_ROW) {
        engine::Log::print("error: %s!", sqlite3_errmsg(database));
        sqlite3_finalize(stmt);
        return false;
    }
    const sqlite3_int64 rows = sqlite3_column_int64(stmt, 0);
    // Ids 1, 2, 4 give 3 rows but a maximum of 4, so the offset is used. An empty table has a NULL
    // minimum and counts as contiguous; its key lookup simply finds no row.
    table.contiguous =
        rows == 0 || (sqlite3_column_type(stmt, 1) == SQLITE_INTEGER && sqlite3_column_int64(stmt, 1) == 1 &&
                      sqlite3_column_int64(stmt, 2) == rows);
    table.measured = true;
    sqlite3_finalize(stmt);
    return true;
}

bool QuestionRowReader::ready(int level) {
    return database && level >= 1 && level <= kLevels &&
           prepare(tables[static_cast<size_t>(level - 1)], level);
}

QuestionRowReader::Result QuestionRowReader::read(int level, int n, Question& out) {
    if (!ready(level)) return Result::kError;
    if (n < 1) return Result::kNoRow;
    Table& table = tables[static_cast<size_t>(level - 1)];
    if (!measure(table, level)) return Result::kError;
    sqlite3_stmt* stmt = table.contiguous ? table.byKey : table.byOffset;
    // Keys start at 1 and offsets at 0: row 5 binds 5 or 4.
    sqlite3_bind_int64(stmt, 1, table.contiguous ? n : n - 1);
    const Result result = step(stmt, out);
    // A stepped statement must be reset before it can be bound again; the texts were already
    // copied in step.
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
    // Loaded into a temporary so that a rejected row leaves out untouched.
    Question row;
    row.loadData(columnText(stmt, 1), columnText(stmt, 2), columnText(stmt, 3), columnText(stmt, 4),
                 columnText(stmt, 5));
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

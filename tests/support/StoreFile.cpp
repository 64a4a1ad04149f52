/*
 * Reads the score straight from an SQLite file, opened read-only so that a missing file is not
 * created and gives -1.
 */
#include "tests/support/StoreFile.h"

#include <sqlite3.h>

namespace testsupport {

int StoreFile::scoreIn(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    int score = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM data WHERE key = 'score'", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        score = sqlite3_column_int(stmt, 0);
    // Finalized before the close, which refuses while a statement is open; both accept null.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return score;
}

}  // namespace testsupport

/*
 * Writes small SQLite question banks, each with a JSON file of row counts beside it. A writer
 * creates the folder, starts a new database file, collects the SQL for its tables in one string,
 * runs it as one transaction and then writes the counts. Row texts follow from the table's prefix
 * and the row number, so a test can work out what a row holds.
 */
#include "tests/support/FixtureBanks.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace testsupport {

namespace {
// Turns an SQLite error into an exception. The message is copied first because SQLite's buffer has
// to be freed before the throw.
void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "sqlite error";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

// As a primary key the column takes each id once; a repeated id makes the INSERT fail.
const char* const kRowIdColumn = "_id INTEGER PRIMARY KEY";

// The statements that create and fill one table whose column 0 is declared
// `column0`; row r (in insertion order) holds ids[r - 1] there.
std::string tableSql(const std::string& table, const std::string& prefix, const std::string& column0,
                     const std::vector<int>& ids) {
    std::string sql =
        "CREATE TABLE " + table + " (" + column0 + ", question TEXT, a TEXT, b TEXT, c TEXT, d TEXT, answer INTEGER);";
    for (size_t r = 1; r <= ids.size(); ++r) {
        std::string q = prefix + " Q" + std::to_string(r);
        // Row 5 of prefix L2 with id 5 becomes (5, 'L2 Q5', 'L2 Q5 A', 'L2 Q5 B', 'L2 Q5 C', 'L2
        // Q5 D', 1): the answer runs from 1 to 4 and starts over. The text follows the row's
        // place, not its id, and is not escaped, so a prefix must not contain a single quote.
        sql += "INSERT INTO " + table + " VALUES (" + std::to_string(ids[r - 1]) + ", '" + q + "', '" + q +
               " A', '" + q + " B', '" + q + " C', '" + q + " D', " + std::to_string((r - 1) % 4 + 1) + ");";
    }
    return sql;
}

std::vector<int> oneTo(int rows) {
    std::vector<int> ids;
    for (int r = 1; r <= rows; ++r) ids.push_back(r);
    return ids;
}

std::string tableSql(const std::string& table, const std::string& prefix, int rows) {
    return tableSql(table, prefix, kRowIdColumn, oneTo(rows));
}

// One transaction, so a bank costs one sync rather than one per row.
void execInOneTransaction(sqlite3* db, const std::string& sql) { exec(db, "BEGIN;" + sql + "COMMIT;"); }

std::string jsonArray(const std::vector<int>& values) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + std::to_string(values[i]);
    return out + "]";
}

sqlite3* openFresh(const std::string& path) {
    // A file left from an earlier bank would make CREATE TABLE fail; a missing one is no error
    // here.
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    return db;
}
// These names also serve as the prefixes of the row texts. Their number must match the 6 default
// counts in writeSubjectBank.
const char* const kSubjectTables[] = {"geoques", "sciques", "hisques", "entques", "natques", "spoques"};
}  // namespace

void FixtureBanks::writeText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << text;
}

void FixtureBanks::writeLevelBank(const std::string& folder, const std::vector<int>& rows,
                                  const std::vector<int>& counts) {
    std::filesystem::create_directories(folder);
    sqlite3* db = openFresh(folder + "/DB_Anh.sqlite");
    std::string sql;
    for (size_t k = 0; k < rows.size(); ++k) {
        // Table numbers start at 1: rows {3, 5} gives Questions1 with 3 rows and Questions2 with
        // 5.
        sql += tableSql("Questions" + std::to_string(k + 1), "L" + std::to_string(k + 1), rows[k]);
    }
    execInOneTransaction(db, sql);
    sqlite3_close(db);
    // Counts passed by the caller replace the real ones, so a test can make the JSON disagree with
    // the tables.
    writeText(folder + "/dblevel_param.json", jsonArray(counts.empty() ? rows : counts));
}

void FixtureBanks::writeShapedLevelBank(const std::string& folder, const std::string& column0,
                                        const std::vector<int>& ids) {
    std::filesystem::create_directories(folder);
    sqlite3* db = openFresh(folder + "/DB_Anh.sqlite");
    std::string sql;
    for (int level = 1; level <= 15; ++level) {
        sql += tableSql("Questions" + std::to_string(level), "L" + std::to_string(level), column0, ids);
    }
    execInOneTransaction(db, sql);
    sqlite3_close(db);
    // Each count is the number of rows, not the highest id: ids {2, 4, 9} give 3 for all 15
    // levels.
    writeText(folder + "/dblevel_param.json", jsonArray(std::vector<int>(15, static_cast<int>(ids.size()))));
}

void FixtureBanks::writeSubjectBank(const std::string& folder, int rows, const std::vector<int>& counts) {
    std::filesystem::create_directories(folder);
    sqlite3* db = openFresh(folder + "/subject_quiz.sqlite");
    std::string sql;
    for (const char* table : kSubjectTables) sql += tableSql(table, table, rows);
    execInOneTransaction(db, sql);
    sqlite3_close(db);
    writeText(folder + "/dbsubject_param.json",
              jsonArray(counts.empty() ? std::vector<int>(6, rows) : counts));
}

// Deletes the ids from all six tables and leaves the JSON as it was, so its counts no longer
// follow the tables. It opens the existing file directly, because openFresh would remove it.
void FixtureBanks::removeSubjectRows(const std::string& folder, const std::vector<int>& ids) {
    sqlite3* db = nullptr;
    sqlite3_open((folder + "/subject_quiz.sqlite").c_str(), &db);
    std::string list;
    // Ids {2, 5} become "2,5". With no ids the list stays empty, which SQLite accepts in IN () and
    // matches to no row.
    for (int id : ids) list += (list.empty() ? "" : ",") + std::to_string(id);
    std::string sql;
    for (const char* table : kSubjectTables) sql += std::string("DELETE FROM ") + table + " WHERE _id IN (" + list + ");";
    execInOneTransaction(db, sql);
    sqlite3_close(db);
}

}  // namespace testsupport

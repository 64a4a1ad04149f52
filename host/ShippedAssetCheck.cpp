/*
 * Looks for missing or damaged game files by reading as little of each as will show it. problem()
 * runs the checks in turn and returns the first complaint, or "" when there is none. Pictures and
 * the font are judged by their first bytes, the SQLite banks by header and table names, and the
 * parameter files by parsing them. The checks share head(), which reports a missing, unreadable or
 * empty file through why, and refuse(), which puts the path in front of the reason.
 */
#include "host/ShippedAssetCheck.h"

#include <rapidjson/document.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/app/HelloWorld.h"
#include "game/data/BankParams.h"
#include "game/data/SubjectTable.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kFont = "fonts/TCCB.TTF";
constexpr int kLevels = 15;

// The level bank's tables, "Questions1" to "Questions15".
std::vector<std::string> levelTables() {
    std::vector<std::string> tables;
    for (int level = 1; level <= kLevels; ++level) tables.push_back("Questions" + std::to_string(level));
    return tables;
}

std::vector<std::string> subjectTables() {
    std::vector<std::string> tables;
    for (const SubjectTable::Entry& entry : SubjectTable::kEntries) tables.emplace_back(entry.table);
    return tables;
}

// The first `count` bytes of a file (fewer when it is shorter). Sets `why`
// when the file is missing, unreadable or empty.
std::vector<char> head(const std::string& path, size_t count, std::string& why) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        why = "is missing";
        return {};
    }
    std::ifstream file(path, std::ios::binary);
    // A directory can sometimes be opened as a stream, so the file type is tested as well.
    if (!fs::is_regular_file(path, ec) || !file) {
        why = "cannot be read";
        return {};
    }
    std::vector<char> bytes(count);
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    // Cut to what was really read, so callers can tell a short file by the size.
    bytes.resize(static_cast<size_t>(file.gcount()));
    if (bytes.empty()) why = "is empty";
    return bytes;
}

// The caller must make sure that at + width lies inside bytes. The bytes 0x10 0x00 give 4096; the
// cast to uint8_t keeps a byte above 0x7F from being sign-extended.
uint32_t bigEndian(const std::vector<char>& bytes, size_t at, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// The file size a SQLite header gives (page size times page count), or 0 when
// the header does not say: not a SQLite header, or a page count that the
// header's own change counter marks as stale.
uintmax_t headerFileSize(const std::vector<char>& header) {
    // The sixteenth byte compared is the literal's closing zero, which is part of the SQLite
    // signature.
    if (header.size() < 100 || !std::equal(header.begin(), header.begin() + 16, "SQLite format 3")) return 0;
    // The field has two bytes and cannot hold 65536, so the format stores 1 for that page size.
    const uint32_t pageSize = bigEndian(header, 16, 2) == 1 ? 65536 : bigEndian(header, 16, 2);
    const bool countValid = bigEndian(header, 24, 4) == bigEndian(header, 92, 4);
    // Widened before multiplying, so that a large bank does not overflow 32 bits. A page size of
    // 4096 and 250 pages give 1024000 bytes.
    return countValid ? static_cast<uintmax_t>(pageSize) * bigEndian(header, 28, 4) : 0;
}

std::string refuse(const std::string& path, const std::string& why) { return "\"" + path + "\" " + why; }

bool startsWith(const std::vector<char>& bytes, const std::string& prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}
}  // namespace

std::string ShippedAssetCheck::problem(const std::string& folder) {
    std::string error = checkPictures(folder);
    if (error.empty()) error = checkFont(folder);
    if (error.empty()) error = checkBank(folder, "DB_Anh.sqlite", levelTables());
    if (error.empty()) error = checkParams(folder, "dblevel_param.json");
    if (error.empty()) error = checkBank(folder, "subject_quiz.sqlite", subjectTables());
    if (error.empty()) error = checkParams(folder, "dbsubject_param.json");
    return error;
}

std::string ShippedAssetCheck::checkPictures(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder + "/res", ec))
        return refuse(folder + "/res", "is missing (the game's pictures)");
    for (const char* name : HelloWorld::picturesAtStart()) {
        const std::string path = folder + "/" + name;
        std::string why;
        const std::vector<char> bytes = head(path, 8, why);
        // The reason from head() goes first: an empty file is reported as empty, not as a wrong
        // format.
        if (why.empty() && !startsWith(bytes, "\x89PNG\r\n\x1a\n")) why = "is damaged (not a PNG picture)";
        if (!why.empty()) return refuse(path, why);
    }
    return "";
}

std::string ShippedAssetCheck::checkFont(const std::string& folder) {
    const std::string path = folder + "/" + kFont;
    std::string why;
    const std::vector<char> bytes = head(path, 4, why);
    // The length 4 is needed because the signature starts with a zero byte. Without it the string
    // would be empty, and an empty prefix matches everything.
    const bool trueType = startsWith(bytes, std::string("\0\1\0\0", 4)) || startsWith(bytes, "true") ||
                          startsWith(bytes, "OTTO");
    if (why.empty() && !trueType) why = "is damaged (not a TrueType font)";
    return why.empty() ? "" : refuse(path, why);
}

// Opens the bank read-only and reads its schema: no row is read. A file
// shorter than the size its header gives was cut short.
std::string ShippedAssetCheck::checkBank(const std::string& folder, const char* name,
                                         const std::vector<std::string>& tables) {
    const std::string path = folder + "/" + name;
    std::string why;
    const std::vector<char> header = head(path, 100, why);
    if (!why.empty()) return refuse(path, why);
    const uintmax_t expected = headerFileSize(header);
    std::error_code ec;
    // An unknown size is 0 and passes, as does a file longer than its header says. If file_size
    // fails it returns the largest value, so this test does not refuse the file.
    if (expected > fs::file_size(path, ec)) {
        return refuse(path,
                      "is damaged (cut short: its header gives " + std::to_string(expected) + " bytes)");
    }
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    std::set<std::string> present;
    // The statement is prepared only once the open has succeeded; a failure of either leaves read
    // false and skips the loop.
    bool read = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                sqlite3_prepare_v2(db, "select name from sqlite_master where type = 'table'", -1, &stmt,
                                   nullptr) == SQLITE_OK;
    int status = SQLITE_ERROR;
    while (read && (status = sqlite3_step(stmt)) == SQLITE_ROW) {
        present.insert(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    // The loop also ends on an error halfway through, for instance on a damaged page. Only
    // SQLITE_DONE means that the whole list of tables was seen.
    read = read && status == SQLITE_DONE;
    // The message belongs to the connection, so it is copied before the close below.
    if (!read) why = std::string("is damaged (") + (db ? sqlite3_errmsg(db) : "cannot be opened") + ")";
    // The statement goes first, as sqlite3_close refuses a connection with an open statement. Both
    // calls accept null, and a connection whose open failed still has to be closed.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    for (const std::string& table : tables) {
        // Only the first missing table is named, and an earlier read error is not overwritten.
        if (why.empty() && !present.count(table)) why = "is damaged (it has no table " + table + ")";
    }
    return why.empty() ? "" : refuse(path, why);
}

std::string ShippedAssetCheck::checkParams(const std::string& folder, const char* name) {
    const std::string path = folder + "/" + name;
    std::string why;
    // Called only for the reason it sets; the byte it returns is not used.
    head(path, 1, why);
    if (!why.empty()) return refuse(path, why);
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    rapidjson::Document doc;
    // Other JSON, such as an object, is refused too. The array's elements are not looked at here.
    if (!BankParams::parse(doc, text.data(), text.size()) || !doc.IsArray()) {
        return refuse(path, "is damaged (not a JSON array of row counts)");
    }
    return "";
}

/*
 * Keeps the category question bank open read-only and fills a caller's questions from it, while
 * mirroring the category scores held in the store. Construction opens the bank, reads the question
 * counts from a JSON file and copies the stored scores. A load then checks the table name, caps
 * the stored count by the real row count, draws distinct ids and fetches them in one query,
 * writing through the caller's pointers. If the bank or the counts cannot be read, the object
 * still exists and loads simply leave the slots as they were.
 */
#include "game/data/DataSubjectManager.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/UserDefault.h"
#include "game/data/Payout.h"
#include "game/data/BankParams.h"
#include "game/data/Question.h"
#include "game/data/SubjectTable.h"

using engine::Log;

DataSubjectManager* DataSubjectManager::sg_ptr = nullptr;

namespace {
constexpr int kRoundLength = 15;

// SQLite owns the returned text and may drop it at the next step, so callers must copy it at once;
// a NULL column gives a null pointer, which Question::loadData turns into empty text.
const char* columnText(sqlite3_stmt* stmt, int column) {
    return reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
}

}  // namespace

DataSubjectManager* DataSubjectManager::getInstance() {
    if (!sg_ptr) sg_ptr = new DataSubjectManager();
    return sg_ptr;
}

void DataSubjectManager::destroyInstance() {
    delete sg_ptr;
    sg_ptr = nullptr;
}

DataSubjectManager::DataSubjectManager() {
    openBank();
    loadParams();
    // pointOfSubject has six places, so kCount must not exceed six; a category without a stored
    // score starts at 0.
    for (int i = 0; i < SubjectTable::kCount; ++i) {
        pointOfSubject[i] =
            engine::UserDefault::getInstance()->getIntegerForKey(SubjectTable::kEntries[i].name, 0);
    }
}

DataSubjectManager::~DataSubjectManager() {
    if (database) sqlite3_close(database);
}

void DataSubjectManager::openBank() {
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename("subject_quiz.sqlite");
    // A failed open can still hand back a handle, which has to be closed; after an empty path
    // database is still null, and closing null does nothing. Resetting it to null is what the
    // later database checks rely on.
    if (path.empty() ||
        sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        database = nullptr;
        Log::print("Error Open Sqlite222 %s", path.c_str());
        return;
    }
    Log::print("Success Open Sqlite2222 %s", path.c_str());
}

bool DataSubjectManager::parse(const char* bytes, size_t length) {
    return BankParams::parse(subjectParams, bytes, length);
}

// When the file does not parse as an array, all counts stay 0, so drawableCount returns 0 and no
// category loads.
void DataSubjectManager::loadParams() {
    std::vector<uint8_t> bytes = engine::FileUtils::getInstance()->getDataFromFile("dbsubject_param.json");
    if (!parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()) || !subjectParams.IsArray()) return;
    Log::print("size datagamemanager %d", static_cast<int>(subjectParams.Size()));
    // The shorter of the array and subjectQuestionCount ends the loop; an entry that is not an int
    // counts as 0 but keeps its place, so later entries still match their category index.
    for (rapidjson::SizeType k = 0; k < subjectParams.Size() && k < subjectQuestionCount.size(); ++k) {
        const int value = subjectParams[k].IsInt() ? subjectParams[k].GetInt() : 0;
        subjectQuestionCount[k] = value;
        Log::print("level %d has %d", static_cast<int>(k), value);
    }
}

// Draws again whenever a value is already taken. The linear search stays cheap because the caller
// asks for at most fifteen values.
std::vector<int> DataSubjectManager::drawDistinct(int count, int n) const {
    // count never exceeds n, so every pass can still find a value not taken.
    std::vector<int> values;
    while (static_cast<int>(values.size()) < count) {
        const int value = engine::Random::random(1, n);
        if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
    }
    return values;
}

int DataSubjectManager::countRows(const char* table) const {
    if (!database) return -1;
    // A table name cannot be bound as an SQL parameter, so it is joined into the text; callers
    // must pass a name from SubjectTable.
    const std::string sql = std::string("select count(*) from ") + table;
    sqlite3_stmt* stmt = nullptr;
    int rows = -1;
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        rows = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return rows;
}

int DataSubjectManager::drawableCount(const char* table, int index) const {
    int n = subjectQuestionCount[static_cast<size_t>(index)];
    const int rows = countRows(table);
    // With a stored count of 200 and 180 rows, ids are drawn from 1..180; when the rows cannot be
    // counted (-1), the stored 200 stands.
    if (rows >= 0 && n > rows) {
        Log::print("loadQuestion subject %s counts %d questions but holds %d", table, n, rows);
        n = rows;
    }
    if (n < kRoundLength) Log::print("loadQuestion subject %s has only %d questions", table, std::max(n, 0));
    return std::max(n, 0);
}

void DataSubjectManager::loadQuestionFromSubject(const char* table, std::vector<Question*> slots) {
    // Only the bank's own table names ever reach the query.
    const int index = SubjectTable::indexOf(table);
    if (index < 0) {
        Log::print("loadQuestion subject %s is not a category", table ? table : "");
        return;
    }
    const char* known = SubjectTable::kEntries[static_cast<size_t>(index)].table;
    const int n = drawableCount(known, index);
    if (n == 0) return;
    // A category with 8 questions yields 8 ids, not fifteen. The draw assumes _id runs from 1 to
    // n: an id missing from the table returns no row, and one slot fewer is filled.
    const std::vector<int> ids = drawDistinct(std::min(n, kRoundLength), n);
    std::string sql = std::string("select * from ") + known + " where _id in (";
    for (size_t i = 0; i < ids.size(); ++i) {
        // The shipped query has no space after its tenth comma.
        if (i > 0) sql += i == 10 ? "," : ", ";
        sql += std::to_string(ids[i]);
    }
    sql += ")";
    Log::print("loadQuestion sql file %s", sql.c_str());
    sqlite3_stmt* stmt = nullptr;
    if (!database || sqlite3_prepare_v2(database, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        Log::print("loadQuestion subject %s failed: %s", known,
                   database ? sqlite3_errmsg(database) : "no bank");
        sqlite3_finalize(stmt);
        return;
    }
    size_t slot = 0;
    int result = SQLITE_ROW;
    // The slot limits are tested before the step, so no row is fetched without a place for it.
    // When the slots run out first, result is still SQLITE_ROW, which the check after the loop
    // accepts as a normal end.
    while (slot < slots.size() && slot < kRoundLength && (result = sqlite3_step(stmt)) == SQLITE_ROW) {
        Question* question = slots[slot++];
        // "select *" ties these numbers to the table's column order: 1 is the question, 2 to 5 the
        // answers, 6 the right answer.
        question->setTrueAns(sqlite3_column_int(stmt, 6));
        question->loadData(columnText(stmt, 1), columnText(stmt, 2), columnText(stmt, 3), columnText(stmt, 4),
                           columnText(stmt, 5));
        Log::print("ques %s trueAns %d", question->getQuestion().c_str(), question->getTrueAns());
    }
    // Slots filled before a failed step keep their new questions.
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        Log::print("loadQuestion subject %s failed: %s", known, sqlite3_errmsg(database));
    }
    sqlite3_finalize(stmt);
}

void DataSubjectManager::updatePointOfSubject(int delta) {
    if (idSubject < 0 || idSubject >= SubjectTable::kCount) return;
    // Payout::add returns the total after its limits are applied, so the mirror matches what was
    // stored even when delta was cut short.
    pointOfSubject[idSubject] = Payout::add(SubjectTable::kEntries[idSubject].name, delta);
}

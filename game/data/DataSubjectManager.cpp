#include "game/data/DataSubjectManager.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/UserDefault.h"
#include "game/data/BankParams.h"
#include "game/data/Question.h"
#include "game/data/SubjectTable.h"

using engine::Log;

DataSubjectManager* DataSubjectManager::sg_ptr = nullptr;

namespace {
constexpr int kRoundLength = 15;

const char* columnText(sqlite3_stmt* stmt, int column) {
    return reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
}

bool isKnownTable(const char* table) {
    return table &&
           std::any_of(SubjectTable::kEntries.begin(), SubjectTable::kEntries.end(),
                       [table](const SubjectTable::Entry& e) { return std::string(e.table) == table; });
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

void DataSubjectManager::loadParams() {
    std::vector<uint8_t> bytes = engine::FileUtils::getInstance()->getDataFromFile("dbsubject_param.json");
    if (!parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()) || !subjectParams.IsArray()) return;
    Log::print("size datagamemanager %d", static_cast<int>(subjectParams.Size()));
    for (rapidjson::SizeType k = 0; k < subjectParams.Size() && k < subjectQuestionCount.size(); ++k) {
        const int value = subjectParams[k].IsInt() ? subjectParams[k].GetInt() : 0;
        subjectQuestionCount[k] = value;
        Log::print("level %d has %d", static_cast<int>(k), value);
    }
}

std::vector<int> DataSubjectManager::drawDistinct(int count, int n) const {
    std::vector<int> values;
    while (static_cast<int>(values.size()) < count) {
        const int value = engine::Random::random(1, n);
        if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
    }
    return values;
}

void DataSubjectManager::loadQuestionFromSubject(const char* table, std::vector<Question*> slots) {
    const int n = idSubject >= 0 && idSubject < SubjectTable::kCount ? subjectQuestionCount[idSubject] : 0;
    // Fifteen different rows cannot be drawn from a smaller table, and only the
    // bank's own tables are queried.
    if (n < kRoundLength || !isKnownTable(table)) {
        Log::print("loadQuestion subject %s has too few questions (%d)", table ? table : "", n);
        return;
    }
    std::vector<int> ids = drawDistinct(kRoundLength, n);
    char sql[256];
    std::snprintf(sql, sizeof sql,
                  "select * from %s where _id in (%d, %d, %d, %d, %d, %d, %d, %d, %d, %d,%d, %d, %d, %d, %d)",
                  table, ids[0], ids[1], ids[2], ids[3], ids[4], ids[5], ids[6], ids[7], ids[8], ids[9],
                  ids[10], ids[11], ids[12], ids[13], ids[14]);
    Log::print("loadQuestion sql file %s", sql);
    sqlite3_stmt* stmt = nullptr;
    if (!database || sqlite3_prepare_v2(database, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return;
    }
    size_t slot = 0;
    while (slot < slots.size() && slot < kRoundLength && sqlite3_step(stmt) == SQLITE_ROW) {
        Question* question = slots[slot++];
        question->setTrueAns(sqlite3_column_int(stmt, 6));
        question->loadData(columnText(stmt, 1), columnText(stmt, 2), columnText(stmt, 3), columnText(stmt, 4),
                           columnText(stmt, 5));
        Log::print("ques %s trueAns %d", question->getQuestion().c_str(), question->getTrueAns());
    }
    sqlite3_finalize(stmt);
}

void DataSubjectManager::updatePointOfSubject(int delta) {
    if (idSubject < 0 || idSubject >= SubjectTable::kCount) return;
    pointOfSubject[idSubject] += delta;
    engine::UserDefault::getInstance()->setIntegerForKey(SubjectTable::kEntries[idSubject].name,
                                                         pointOfSubject[idSubject]);
}

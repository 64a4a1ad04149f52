#include "game/data/DataGameManager.h"

#include <sqlite3.h>
#include <sys/time.h>

#include <algorithm>
#include <cstdio>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/UserDefault.h"
#include "game/app/MakerLinks.h"
#include "game/data/DataSubjectManager.h"
#include "game/data/PushedQuestions.h"
#include "game/data/StoreKeys.h"
#include "game/data/StoredEvent.h"
#include "game/promo/Promoly.h"

using engine::FileUtils;
using engine::Log;
using engine::UserDefault;

DataGameManager* DataGameManager::sg_ptr = nullptr;

namespace {
constexpr int kLevels = 15;
constexpr const char* kLevelParamsFile = "dblevel_param.json";
constexpr const char* kLevelBankFile = "DB_Anh.sqlite";

const char* columnText(sqlite3_stmt* stmt, int column) {
    return reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
}
}  // namespace

DataGameManager* DataGameManager::getInstance() {
    if (!sg_ptr) sg_ptr = new DataGameManager();
    return sg_ptr;
}

void DataGameManager::destroyInstance() {
    delete sg_ptr;
    sg_ptr = nullptr;
}

DataGameManager::DataGameManager() {
    UserDefault* store = UserDefault::getInstance();
    setLinkWeb(store->getStringForKey(StoreKeys::kLinkWeb, MakerLinks::kDefaultLinkWeb));
    setLinkInstall(store->getStringForKey(StoreKeys::kLinkInstall, MakerLinks::kDefaultLinkInstall));
    setPackageInstall(store->getStringForKey(StoreKeys::kPackageInstall, MakerLinks::kDefaultPackageInstall));
    for (int i = 0; i < kLevels; ++i) questions.push_back(std::make_unique<Question>());
    loadLevelParams();
    openLevelBank();
}

DataGameManager::~DataGameManager() {
    if (database) sqlite3_close(database);
}

int DataGameManager::getIdEvent() { return idEvent; }
void DataGameManager::setIdEvent(int value) { idEvent = value; }
int DataGameManager::getShowAd() { return showAd; }
void DataGameManager::setShowAd(int value) { showAd = value; }
std::string DataGameManager::getLinkWeb() { return linkWeb; }
void DataGameManager::setLinkWeb(std::string value) { linkWeb = std::move(value); }
std::string DataGameManager::getLinkInstall() { return linkInstall; }
void DataGameManager::setLinkInstall(std::string value) { linkInstall = std::move(value); }
std::string DataGameManager::getPackageInstall() { return packageInstall; }
void DataGameManager::setPackageInstall(std::string value) { packageInstall = std::move(value); }

bool DataGameManager::parse(const char* bytes, size_t length) {
    levelParams.Parse(bytes, length);
    return !levelParams.HasParseError();
}

void DataGameManager::loadLevelParams() {
    std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(kLevelParamsFile);
    if (!parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()) || !levelParams.IsArray()) return;
    Log::print("size datagamemanager %d", static_cast<int>(levelParams.Size()));
    for (rapidjson::SizeType k = 0; k < levelParams.Size() && k < kLevels; ++k) {
        const int value = levelParams[k].IsInt() ? levelParams[k].GetInt() : 0;
        levelQuestionCount[k] = value;
        Log::print("level %d has %d", static_cast<int>(k), value);
    }
}

void DataGameManager::openLevelBank() {
    FileUtils* files = FileUtils::getInstance();
    const std::string workingCopy = files->getWritablePath() + kLevelBankFile;
    if (!files->isFileExist(workingCopy)) {
        std::vector<uint8_t> bytes = files->getDataFromFile(kLevelBankFile);
        // Without a shipped bank no working copy is made: an empty one would
        // stand in for the real bank for good, since a working copy is never
        // replaced.
        if (!bytes.empty()) files->writeDataToFile(bytes, workingCopy);
    }
    if (sqlite3_open_v2(workingCopy.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        database = nullptr;
        isDatabaseError = true;
        Log::print("Error Open Sqlite %s", workingCopy.c_str());
        return;
    }
    isDatabaseError = false;
    Log::print("Success Open Sqlite %s", workingCopy.c_str());
}

void DataGameManager::initData() {
    UserDefault* store = UserDefault::getInstance();
    idTheme = store->getIntegerForKey(StoreKeys::kIdTheme, 0);
    country = "";
    initEvent();
    // The identity is settled before the configuration request leaves, so the
    // request carries the player's identifier rather than an empty one.
    email = store->getStringForKey(StoreKeys::kEmail, "");
    if (email.empty()) generateIdentity();
    Promoly::GI()->onPostRequestInfoMyApp();
}

void DataGameManager::generateIdentity() {
    timeval now{};
    gettimeofday(&now, nullptr);
    const int micros = static_cast<int>(now.tv_usec);
    const int draw = engine::Random::random(1, 1000);
    Log::print("email time %d and %d", micros, draw);
    char identity[64];
    std::snprintf(identity, sizeof identity, "tarnbeck%d%d", micros, draw);
    email = identity;
    UserDefault::getInstance()->setStringForKey(StoreKeys::kEmail, email);
}

void DataGameManager::initEvent() {
    const std::string stored = UserDefault::getInstance()->getStringForKey(StoreKeys::kEvents, "");
    Log::print("strEvent %s", stored.c_str());
    currentEvent = std::make_unique<Events>(StoredEvent::read(stored));
}

void DataGameManager::loadQuestion(int level) {
    if (level < 1 || level > kLevels) return;
    const int count = levelQuestionCount[level - 1];
    if (count < 1) {
        Log::print("loadQuestion level %d has no questions", level);
        return;
    }
    const int n = engine::Random::random(1, count);
    char sql[64];
    std::snprintf(sql, sizeof sql, "select * from Questions%d", level);
    Log::print("loadQuestion sql file %s", sql);
    sqlite3_stmt* stmt = nullptr;
    if (!database || sqlite3_prepare_v2(database, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return;
    }
    Log::print("Success Prepare sql file");
    int reached = 0;
    while (reached < n) {
        const int result = sqlite3_step(stmt);
        if (result != SQLITE_ROW) {
            if (result != SQLITE_DONE) std::printf("error: %s!\n", sqlite3_errmsg(database));
            break;
        }
        ++reached;
    }
    // Only a row that exists is loaded; a count beyond the table keeps the
    // slot's previous question.
    if (reached == n) {
        Question* slot = questions[level - 1].get();
        slot->setTrueAns(sqlite3_column_int(stmt, 6));
        slot->loadData(columnText(stmt, 1), columnText(stmt, 2), columnText(stmt, 3), columnText(stmt, 4),
                       columnText(stmt, 5));
    }
    sqlite3_finalize(stmt);
}

void DataGameManager::loadGroupQuestion() {
    int a = loadedQuestionCount;
    if (a >= kLevels) {
        a = kLevels - 1;
        loadedQuestionCount = a;
    }
    const int last = std::min(a + 5, kLevels);
    Log::print("hhh loadQues %d & %d", last, a);
    for (int level = a + 1; level <= last; ++level) loadQuestion(level);
    loadedQuestionCount = last;
}

void DataGameManager::loadQuestionFromJSON(std::string json) {
    for (const PushedQuestions::Entry& entry : PushedQuestions::parse(json)) {
        if (loadedQuestionCount >= kLevels) break;
        Question* slot = questions[loadedQuestionCount].get();
        slot->setTrueAns(entry.trueAns);
        slot->loadData(entry.texts[0], entry.texts[1], entry.texts[2], entry.texts[3], entry.texts[4]);
        ++loadedQuestionCount;
    }
}

void DataGameManager::loadQuestionFromSubject(const char* table) {
    std::vector<Question*> slots;
    for (auto& question : questions) slots.push_back(question.get());
    DataSubjectManager::getInstance()->loadQuestionFromSubject(table, slots);
    loadedQuestionCount = kLevels;
}

Question* DataGameManager::getQuestion(int level) {
    const int index = std::clamp(std::min(level, kLevels), 1, kLevels) - 1;
    return questions[index].get();
}

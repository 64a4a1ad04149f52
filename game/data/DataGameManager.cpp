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
#include "game/data/QuestionRowReader.h"
#include "game/data/StoreKeys.h"
#include "game/data/StoredEvent.h"

using engine::FileUtils;
using engine::Log;
using engine::UserDefault;

DataGameManager* DataGameManager::sg_ptr = nullptr;

namespace {
constexpr int kLevels = 15;
constexpr const char* kLevelParamsFile = "dblevel_param.json";
constexpr const char* kLevelBankFile = "DB_Anh.sqlite";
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
    rowReader.reset();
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
        if (!bytes.empty() && !files->writeDataToFile(bytes, workingCopy)) {
            Log::print("cannot write the working copy %s", workingCopy.c_str());
        }
    }
    if (sqlite3_open_v2(workingCopy.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        database = nullptr;
        isDatabaseError = true;
        Log::print("Error Open Sqlite %s", workingCopy.c_str());
        return;
    }
    isDatabaseError = false;
    rowReader = std::make_unique<QuestionRowReader>(database);
    Log::print("Success Open Sqlite %s", workingCopy.c_str());
}

void DataGameManager::initData() {
    UserDefault* store = UserDefault::getInstance();
    idTheme = store->getIntegerForKey(StoreKeys::kIdTheme, 0);
    country = "";
    initEvent();
    email = store->getStringForKey(StoreKeys::kEmail, "");
    if (email.empty()) generateIdentity();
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
    if (!rowReader || !rowReader->ready(level)) return;
    Log::print("Success Prepare sql file");
    // Only a row that exists is loaded; a count beyond the table keeps the
    // slot's previous question.
    rowReader->read(level, n, *questions[level - 1]);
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

#include "game/data/DataGameManager.h"

#include <sqlite3.h>
#include <sys/time.h>

#include <algorithm>
#include <cstdio>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/UserDefault.h"
#include "game/bridge/MakerLinks.h"
#include "game/data/BankParams.h"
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
// Draws of one level before it is given up; each failed one checks the bank.
constexpr int kDrawAttempts = 8;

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
    return BankParams::parse(levelParams, bytes, length);
}

void DataGameManager::loadLevelParams() {
    std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(kLevelParamsFile);
    if (!parse(reinterpret_cast<const char*>(bytes.data()), bytes.size())) {
        Log::print("%s is missing or not JSON; no level row counts", kLevelParamsFile);
        return;
    }
    const std::vector<int> counts = BankParams::counts(levelParams, kLevels);
    std::copy(counts.begin(), counts.end(), levelQuestionCount.begin());
}

std::string DataGameManager::levelBankPath() const {
    return FileUtils::getInstance()->getWritablePath() + kLevelBankFile;
}

void DataGameManager::openLevelBank() {
    if (!FileUtils::getInstance()->isFileExist(levelBankPath())) {
        // Without a shipped bank no working copy is made: an empty one would
        // stand in for the real bank.
        if (!installShippedBank()) Log::print("cannot write the working copy %s", levelBankPath().c_str());
    }
    if (!openWorkingCopy() || !isLevelBankSound()) replaceLevelBank();
    if (!database) openShippedBankInPlace();
}

// Where no working copy can be made (a full or read-only data folder) the
// rounds read the shipped bank where it lies, read-only, rather than nothing;
// the failed copy has already told the player that storage is full.
bool DataGameManager::openShippedBankInPlace() {
    const std::string shipped = FileUtils::getInstance()->fullPathForFilename(kLevelBankFile);
    if (shipped.empty() || !openBankFile(shipped, SQLITE_OPEN_READONLY)) return false;
    Log::print("Level bank: no working copy could be made in %s; the rounds read the shipped bank %s",
               FileUtils::getInstance()->getWritablePath().c_str(), shipped.c_str());
    return true;
}

// Streams the shipped bank over the working copy, so memory does not grow
// with the bank. A journal left beside the path by a writer that was killed
// is removed first: SQLite would roll it into the new copy when it opens.
bool DataGameManager::installShippedBank() {
    FileUtils* files = FileUtils::getInstance();
    for (const char* suffix : {"-journal", "-wal", "-shm"}) (void)files->removeFile(levelBankPath() + suffix);
    return files->copyFile(kLevelBankFile, levelBankPath());
}

bool DataGameManager::openWorkingCopy() { return openBankFile(levelBankPath(), SQLITE_OPEN_READWRITE); }

bool DataGameManager::openBankFile(const std::string& path, int flags) {
    if (sqlite3_open_v2(path.c_str(), &database, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        database = nullptr;
        isDatabaseError = true;
        Log::print("Error Open Sqlite %s", path.c_str());
        return false;
    }
    isDatabaseError = false;
    rowReader = std::make_unique<QuestionRowReader>(database, levelQuestionCount);
    Log::print("Success Open Sqlite %s", path.c_str());
    return true;
}

// Thirty look-ups at the ends of the tables' row ids: the cost does not grow
// with the bank.
bool DataGameManager::isLevelBankSound() {
    if (!rowReader) return false;
    for (int level = 1; level <= kLevels; ++level) {
        if (rowReader->canHoldItsRows(level)) continue;
        Log::print("Level bank check: Questions%d cannot be read or holds fewer than %d rows (%s)", level,
                   levelQuestionCount[level - 1], sqlite3_errmsg(database));
        return false;
    }
    return true;
}

// The shipped bank is written beside the working copy and renamed over it, so
// a kill leaves either the old copy or the new one. Tried once a run: a
// shipped bank that fails as well (or none at all) is not copied again and
// again. True when the copy was replaced.
bool DataGameManager::replaceLevelBank() {
    if (levelBankReplaceTried) return false;
    levelBankReplaceTried = true;
    if (!FileUtils::getInstance()->isFileExist(kLevelBankFile)) {
        Log::print("Level bank %s cannot be replaced: no shipped bank", levelBankPath().c_str());
        return false;
    }
    rowReader.reset();
    sqlite3_close(database);
    database = nullptr;
    const bool replaced = installShippedBank();
    if (!replaced) {
        Log::print("Level bank %s could not be replaced", levelBankPath().c_str());
    } else {
        Log::print("Level bank %s failed its check and was replaced from the shipped bank",
                   levelBankPath().c_str());
    }
    // A copy that could not be replaced has failed its check: the shipped bank is read instead.
    if (!replaced || !openWorkingCopy()) openShippedBankInPlace();
    return replaced;
}

void DataGameManager::checkLevelBank() {
    if (!isLevelBankSound()) replaceLevelBank();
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
    DrawOutcome outcome = drawQuestion(level, count);
    if (outcome == DrawOutcome::kLoaded || outcome == DrawOutcome::kBeyondTheTable) return;
    // Every row drawn unreadable, or none readable at all: a shipped bank has
    // no such rows, so this copy is damaged and is replaced (once a run).
    if (outcome == DrawOutcome::kFailed && loadFirstReadableRow(level)) return;
    Log::print("Level bank: Questions%d gave no readable row", level);
    if (replaceLevelBank()) {
        outcome = drawQuestion(level, count);
        if (outcome == DrawOutcome::kLoaded || outcome == DrawOutcome::kBeyondTheTable) return;
    }
    if (!loadFirstReadableRow(level)) Log::print("loadQuestion level %d: no readable row", level);
}

bool DataGameManager::loadFirstReadableRow(int level) {
    if (!rowReader) return false;
    for (int n = 1;; ++n) {
        switch (rowReader->read(level, n, *questions[level - 1])) {
            case QuestionRowReader::Result::kRow:
                return true;
            case QuestionRowReader::Result::kUnreadable:
                continue;
            default:
                return false;
        }
    }
}

// Up to kDrawAttempts draws. A row that cannot be read, or has an empty text,
// is never shown: another row is drawn, and a failed read checks the bank
// (replacing it when it fails). A draw beyond the table keeps the slot's
// previous question.
DataGameManager::DrawOutcome DataGameManager::drawQuestion(int level, int count) {
    int unreadable = 0;
    for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
        const int n = engine::Random::random(1, count);
        char sql[64];
        std::snprintf(sql, sizeof sql, "select * from Questions%d", level);
        Log::print("loadQuestion sql file %s", sql);
        const bool prepared = rowReader && rowReader->ready(level);
        if (prepared) Log::print("Success Prepare sql file");
        switch (prepared ? rowReader->read(level, n, *questions[level - 1]) : QuestionRowReader::Result::kError) {
            case QuestionRowReader::Result::kRow:
                return DrawOutcome::kLoaded;
            case QuestionRowReader::Result::kNoRow:
                Log::print("loadQuestion level %d: row %d is beyond the table", level, n);
                return DrawOutcome::kBeyondTheTable;
            case QuestionRowReader::Result::kUnreadable:
                ++unreadable;
                break;
            case QuestionRowReader::Result::kError:
                checkLevelBank();
                break;
        }
    }
    return unreadable == kDrawAttempts ? DrawOutcome::kAllUnreadable : DrawOutcome::kFailed;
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

int DataGameManager::loadQuestionFromJSON(std::string json) {
    const int before = loadedQuestionCount;
    for (const PushedQuestions::Entry& entry : PushedQuestions::parse(json)) {
        if (loadedQuestionCount >= kLevels) break;
        Question* slot = questions[loadedQuestionCount].get();
        slot->setTrueAns(entry.trueAns);
        slot->loadData(entry.texts[0], entry.texts[1], entry.texts[2], entry.texts[3], entry.texts[4]);
        ++loadedQuestionCount;
    }
    return loadedQuestionCount - before;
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

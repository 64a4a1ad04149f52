#pragma once

#include <rapidjson/document.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/Events.h"
#include "game/data/Question.h"

class QuestionRowReader;
struct sqlite3;

// The process-wide data hub: the player's profile and settings, the values the
// promotion server configures, the flags that scenes and platform callbacks
// share, and the level question bank with the fifteen question slots of the
// running round. Scenes and callbacks read and write the public fields
// directly; money lives in the store under "score", never here.
class DataGameManager {
public:
    static DataGameManager* getInstance();
    // Forgets the instance so the next getInstance builds a new one, as a fresh
    // start of the app would (tests use it to restart).
    static void destroyInstance();
    virtual ~DataGameManager();

    // Server-configured values, in this order.
    virtual int getIdEvent();
    virtual void setIdEvent(int value);
    virtual int getShowAd();
    virtual void setShowAd(int value);
    virtual std::string getLinkWeb();
    virtual void setLinkWeb(std::string value);
    virtual std::string getLinkInstall();
    virtual void setLinkInstall(std::string value);
    virtual std::string getPackageInstall();
    virtual void setPackageInstall(std::string value);

    // Loads the profile and settings at launch (the application then asks the
    // promotion server for its configuration).
    void initData();
    // Rebuilds currentEvent from the stored "events".
    void initEvent();
    [[nodiscard]] int getIdTheme() const { return idTheme; }
    [[nodiscard]] std::string getEmail() const { return email; }
    [[nodiscard]] std::string getCountry() const { return country; }

    // Draws one question of `level` (1..15) into slot level - 1.
    void loadQuestion(int level);
    // Loads the next group of up to five levels.
    void loadGroupQuestion();
    // Appends pushed questions after the slots already filled; returns how many it loaded.
    int loadQuestionFromJSON(std::string json);
    // Fills all fifteen slots from a table of the category bank.
    void loadQuestionFromSubject(const char* table);
    // The question of slot min(level, 15) - 1; level must be at least 1.
    Question* getQuestion(int level);
    // True when the bytes parse as JSON into levelParams.
    bool parse(const char* bytes, size_t length);

    sqlite3* database = nullptr;
    rapidjson::Document levelParams;
    std::array<int, 15> levelQuestionCount{};
    bool isPlaying = false;
    // A round has ended (isPlaying is clear) but its result is not paid and
    // shown yet; cleared once it is.
    bool isResultPending = false;
    int64_t lastTimePlaying = 0;
    int32_t rewardState = 0;
    int64_t deltaTime = 0;
    std::vector<std::unique_ptr<Question>> questions;
    std::string playerAvatarImage;
    std::string opponentAvatarImage;
    int32_t loadedQuestionCount = 0;
    int32_t versusStakeIndex = 1;
    int32_t idTheme = 0;
    bool isDatabaseError = false;
    bool isSoundOn = true;
    int32_t isEffectOn = 1;
    bool isReview = true;
    std::string email;
    std::string country;
    std::unique_ptr<Events> currentEvent;

private:
    DataGameManager();
    void loadLevelParams();
    [[nodiscard]] std::string levelBankPath() const;
    void openLevelBank();
    bool installShippedBank();
    bool openWorkingCopy();
    bool openShippedBankInPlace();
    bool openBankFile(const std::string& path, int flags);
    // True when every level table can hold its row count.
    bool isLevelBankSound();
    // Replaces a failing working copy from the shipped bank and reopens it.
    bool replaceLevelBank();
    void checkLevelBank();
    enum class DrawOutcome { kLoaded, kBeyondTheTable, kAllUnreadable, kFailed };
    // Draws of `level` into its slot until one loads.
    DrawOutcome drawQuestion(int level, int count);
    // The first row of the level's table that can be read, when draws failed.
    bool loadFirstReadableRow(int level);
    void generateIdentity();

    std::unique_ptr<QuestionRowReader> rowReader;
    bool levelBankReplaceTried = false;
    int32_t idEvent = -1;
    int32_t showAd = 0;
    std::string linkWeb;
    std::string linkInstall;
    std::string packageInstall;

    static DataGameManager* sg_ptr;
};

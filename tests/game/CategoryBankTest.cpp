// The category bank: the draw of a round's questions, short and oversized
// tables, the query, and the category scores.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "game/data/DataGameManager.h"
#include "game/data/DataSubjectManager.h"
#include "game/data/Question.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FixtureBanks.h"

using testsupport::FixtureBanks;

namespace {

class CategoryBankTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        banks = dataDir() + "banks";
        engine::FileUtils::getInstance()->setSearchPaths({banks});
        DataSubjectManager::destroyInstance();
        for (auto& question : questions) question = std::make_unique<Question>();
    }
    void TearDown() override {
        DataSubjectManager::destroyInstance();
        EngineTest::TearDown();
    }

    // A fresh manager over a bank of `rows` rows a table and these counts.
    DataSubjectManager* bank(int rows, const std::vector<int>& counts = {}) {
        FixtureBanks::writeSubjectBank(banks, rows, counts);
        DataSubjectManager::destroyInstance();
        return DataSubjectManager::getInstance();
    }

    std::vector<Question*> slots() {
        std::vector<Question*> out;
        for (auto& question : questions) out.push_back(question.get());
        return out;
    }

    // Marks every slot as holding an earlier round's question.
    void fillWithOld() {
        for (auto& question : questions) question->loadData("old", "a", "b", "c", "d");
    }

    // The texts of the slots, in slot order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& question : questions) out.push_back(question->getQuestion());
        return out;
    }

    std::string banks;
    std::unique_ptr<Question> questions[15];
};

TEST_F(CategoryBankTest, FifteenRowsAreAllAskedInTableOrderWithTheShippedQuery) {
    FixtureBanks::writeSubjectBank(banks, 15);
    DataGameManager::destroyInstance();
    DataGameManager* data = DataGameManager::getInstance();
    DataSubjectManager::getInstance()->idSubject = 2;
    data->loadQuestionFromSubject("hisques");
    EXPECT_EQ(data->loadedQuestionCount, 15);
    for (int level = 1; level <= 15; ++level) {
        const Question* question = data->getQuestion(level);
        EXPECT_EQ(question->getQuestion(), "hisques Q" + std::to_string(level));
        EXPECT_EQ(question->getTrueAns(), (level - 1) % 4 + 1);
    }
    // Fifteen ids, with no space after the tenth comma.
    const std::regex query(
        R"(loadQuestion sql file select \* from hisques where _id in \((\d+, ){9}\d+,(\d+, ){4}\d+\))");
    bool found = false;
    for (const std::string& line : engine::Log::captured()) found = found || std::regex_match(line, query);
    EXPECT_TRUE(found);
    EXPECT_TRUE(logged("ques hisques Q1 trueAns 1"));
    DataGameManager::destroyInstance();
}

TEST_F(CategoryBankTest, RoundsDrawFifteenDifferentQuestionsAndUsuallyDifferFromTheLast) {
    DataSubjectManager* subjects = bank(40);
    std::set<std::vector<std::string>> rounds;
    for (int round = 0; round < 5; ++round) {
        subjects->loadQuestionFromSubject("geoques", slots());
        const std::vector<std::string> asked = texts();
        EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), 15u);
        for (const std::string& text : asked) EXPECT_EQ(text.rfind("geoques Q", 0), 0u) << text;
        rounds.insert(asked);
    }
    EXPECT_GT(rounds.size(), 1u);
}

TEST_F(CategoryBankTest, ShortTablesAndOddCountsFillWhatExistsAndKeepTheRest) {
    struct Case {
        const char* name;
        int rows;
        int count;
        std::vector<int> removed;
        size_t filled;
        const char* log;
    };
    const Case cases[] = {
        {"three rows", 3, 3, {}, 3, "loadQuestion subject geoques has only 3 questions"},
        {"count beyond the rows",
         20,
         500,
         {},
         15,
         "loadQuestion subject geoques counts 500 questions but holds 20"},
        {"count beyond a short table", 4, 15, {}, 4, "loadQuestion subject geoques has only 4 questions"},
        {"missing ids",
         15,
         15,
         {2, 7, 11},
         9,
         "loadQuestion subject geoques counts 15 questions but holds 12"},
        {"no count", 20, 0, {}, 0, "loadQuestion subject geoques has only 0 questions"},
        {"negative count", 20, -4, {}, 0, "loadQuestion subject geoques has only 0 questions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureBanks::writeSubjectBank(banks, c.rows, std::vector<int>(6, c.count));
        if (!c.removed.empty()) FixtureBanks::removeSubjectRows(banks, c.removed);
        DataSubjectManager::destroyInstance();
        fillWithOld();
        DataSubjectManager::getInstance()->loadQuestionFromSubject("geoques", slots());
        const std::vector<std::string> asked = texts();
        for (size_t i = 0; i < asked.size(); ++i) {
            if (i < c.filled) {
                EXPECT_EQ(asked[i].rfind("geoques Q", 0), 0u) << i;
            } else {
                EXPECT_EQ(asked[i], "old") << i;
            }
        }
        EXPECT_TRUE(logged(c.log));
    }
}

TEST_F(CategoryBankTest, OnlyTheCategoryTablesAreEverQueried) {
    DataSubjectManager* subjects = bank(20);
    for (const char* table : {"Questions1", "geoques where 1=1 --", "geoques; drop table sciques", ""}) {
        SCOPED_TRACE(table);
        fillWithOld();
        subjects->loadQuestionFromSubject(table, slots());
        EXPECT_EQ(texts(), std::vector<std::string>(15, "old"));
        EXPECT_TRUE(logged(std::string("loadQuestion subject ") + table + " is not a category"));
    }
    subjects->loadQuestionFromSubject(nullptr, slots());
    EXPECT_EQ(texts()[0], "old");
    subjects->loadQuestionFromSubject("sciques", slots());
    EXPECT_EQ(texts()[0].rfind("sciques Q", 0), 0u);
}

TEST_F(CategoryBankTest, AMissingBankOrTableIsLoggedAndLoadsNothing) {
    struct Case {
        const char* name;
        bool bankFound;  // else the search paths lead nowhere
        const char* logLine;
    };
    const Case cases[] = {
        {"no bank", false, "Error Open Sqlite222"},
        {"no natques table", true, "loadQuestion subject natques failed: no such table: natques"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataSubjectManager::destroyInstance();
        FixtureBanks::writeSubjectBank(banks, 20);
        sqlite3* db = nullptr;
        sqlite3_open((banks + "/subject_quiz.sqlite").c_str(), &db);
        sqlite3_exec(db, "drop table natques", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        engine::FileUtils::getInstance()->setSearchPaths({c.bankFound ? banks : dataDir() + "nowhere"});
        DataSubjectManager* subjects = DataSubjectManager::getInstance();
        fillWithOld();
        subjects->loadQuestionFromSubject("natques", slots());
        EXPECT_EQ(texts()[0], "old");
        EXPECT_TRUE(logged(c.logLine));
    }
}

TEST_F(CategoryBankTest, ScoresAccumulateUnderTheDisplayNameAndPersist) {
    engine::UserDefault::getInstance()->setIntegerForKey("History", 7);
    DataSubjectManager* subjects = bank(20);
    EXPECT_EQ(subjects->pointOfSubject[2], 7);
    EXPECT_TRUE(logged("Success Open Sqlite2222 " + banks + "/subject_quiz.sqlite"));
    EXPECT_TRUE(logged("size datagamemanager 6"));
    EXPECT_TRUE(logged("level 5 has 20"));
    subjects->idSubject = 2;
    subjects->updatePointOfSubject(5);
    subjects->updatePointOfSubject(5);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("History", 0), 17);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("Geography", -1), -1);
    DataSubjectManager::destroyInstance();
    EXPECT_EQ(DataSubjectManager::getInstance()->pointOfSubject[2], 17);
}

}  // namespace

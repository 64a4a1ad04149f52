// The level question bank and pushed questions.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/UserDefault.h"
#include "game/data/DataGameManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FixtureBanks.h"

using testsupport::FixtureBanks;

namespace {

// Runs the data hub against SQLite banks written for each test and checks which row a draw puts
// into a level's question. Fixture rows read "L<level> Q<row>", so the text alone tells the table
// and row it came from. A shipped bank goes into `banks`, the hub copies it to dataDir() when it
// opens, and later launches open that copy. Tests of damage therefore close the hub, change the
// copy and open the hub again, or change it under an open hub. Several tests seed the random
// generator twice to know beforehand which row a draw picks.
class QuestionBankTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        banks = dataDir() + "banks";
        engine::FileUtils::getInstance()->setSearchPaths({banks});
    }

    // A data hub opened on a fresh level bank, as at launch.
    DataGameManager* levelBank(const std::vector<int>& rows, const std::vector<int>& counts = {}) {
        // The bank must be on disk before getInstance(), which opens it. Dropping the hub first
        // matters too: a live instance would be handed back still working on the earlier bank.
        FixtureBanks::writeLevelBank(banks, rows, counts);
        DataGameManager::destroyInstance();
        return DataGameManager::getInstance();
    }

    // A new shipped bank of `rows` a level whose working copy `copy` was made
    // at a launch before; the hub is closed, so the next one opens the copy.
    void copiedAtAnEarlierLaunch(const std::string& copy, const std::vector<int>& rows) {
        // An existing working copy is kept at launch, so it has to go first or the new rows would
        // not reach it.
        std::filesystem::remove(copy);
        levelBank(rows);
        DataGameManager::destroyInstance();
    }

    std::string banks;
};

// Parentheses matter here: fifteen elements of value 5, one per level. Braces would give a
// two-element list.
const std::vector<int> kFiveEach(15, 5);

TEST_F(QuestionBankTest, GroupsLoadFiveLevelsAtATimeThenLevelFifteenAgain) {
    DataGameManager* data = levelBank(kFiveEach);
    struct Step {
        int expectedCount;
        std::vector<int> loadedLevels;
    };
    // Each call advances the count by one group of five, and the fourth finds it at 15 already. It
    // must then stay at 15 and draw level 15 again instead of running past the last level.
    const std::vector<Step> steps = {
        {5, {1, 2, 3, 4, 5}}, {10, {6, 7, 8, 9, 10}}, {15, {11, 12, 13, 14, 15}}, {15, {15}}};
    for (const Step& step : steps) {
        // Blanks all questions before the call, so that a text found afterwards can only come from
        // this group and not from an earlier step.
        for (auto& q : data->questions) q->loadData("", "", "", "", "");
        data->loadGroupQuestion();
        EXPECT_EQ(data->loadedQuestionCount, step.expectedCount);
        for (int level = 1; level <= 15; ++level) {
            bool loaded = std::count(step.loadedLevels.begin(), step.loadedLevels.end(), level) > 0;
            const std::string& text = data->getQuestion(level)->getQuestion();
            EXPECT_EQ(!text.empty(), loaded) << "level " << level;
            if (loaded) {
                // The space after the number is part of the prefix: without it "L1" would also
                // match a text of level 10 to 15.
                EXPECT_EQ(text.rfind("L" + std::to_string(level) + " ", 0), 0u) << text;
            }
        }
    }
    EXPECT_TRUE(logged("hhh loadQues 15 & 14"));
}

TEST_F(QuestionBankTest, GetQuestionClampsToLevelFifteen) {
    DataGameManager* data = levelBank(kFiveEach);
    // Compares pointers, not texts: a level above 15 must give the very object of level 15. Levels
    // count from 1 while the vector counts from 0, hence questions[0] for level 1.
    EXPECT_EQ(data->getQuestion(20), data->getQuestion(15));
    EXPECT_EQ(data->getQuestion(1), data->questions[0].get());
}

TEST_F(QuestionBankTest, CountOfOneAlwaysYieldsTheFirstRow) {
    // The tables hold five rows but the parameter file counts one, so the draw's range is 1 to 1.
    // This shows that the count in the file, not the size of the table, bounds the draw.
    std::vector<int> counts(15, 1);
    DataGameManager* data = levelBank(kFiveEach, counts);
    for (int i = 0; i < 20; ++i) {
        data->loadQuestion(3);
        EXPECT_EQ(data->getQuestion(3)->getQuestion(), "L3 Q1");
        EXPECT_EQ(data->getQuestion(3)->getTrueAns(), 1);
    }
}

TEST_F(QuestionBankTest, DrawsCoverTheWholeTable) {
    DataGameManager* data = levelBank(kFiveEach);
    std::set<std::string> seen;
    // With five equally likely rows, the chance that 200 draws miss a given one is 0.8 to the
    // power of 200, about 4e-20, so a failure here points to the draw's range and not to bad luck.
    for (int i = 0; i < 200; ++i) {
        data->loadQuestion(7);
        seen.insert(data->getQuestion(7)->getQuestion());
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(QuestionBankTest, CountsBelowOneOrBeyondTheTableKeepThePreviousQuestion) {
    std::vector<int> counts(15, 5);
    counts[1] = 0;   // level 2: no questions
    counts[2] = 50;  // level 3: more than its 5 rows
    DataGameManager* data = levelBank(kFiveEach, counts);
    // Counts the level 3 draws that fell past the table, so the test can prove at its end that it
    // met this case.
    int beyond = 0;
    for (int level : {2, 3}) {
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed));
            engine::Random::seed(seed);
            // Takes the number that loadQuestion will draw: same seed, same range 1 to 50. The
            // generator is then seeded again so that the hub starts from the same state. If
            // loadQuestion drew anything else first, the prediction would no longer hold. Level 2
            // has a count of 0 and needs no prediction.
            const int n = level == 3 ? engine::Random::random(1, 50) : 0;
            engine::Random::seed(seed);
            // Puts a recognisable question in place, since a draw that finds no row must leave the
            // old one standing. With n = 37 the text stays "kept"; with n = 4 it becomes "L3 Q4".
            data->getQuestion(level)->loadData("kept", "a", "b", "c", "d");
            data->getQuestion(level)->setTrueAns(2);
            data->loadQuestion(level);
            // A drawn row the table does not have keeps the question; one it has is shown.
            const bool kept = level == 2 || n > 5;
            beyond += level == 3 && kept;
            EXPECT_EQ(data->getQuestion(level)->getQuestion(), kept ? "kept" : "L3 Q" + std::to_string(n));
        }
    }
    // 45 of the 50 possible numbers lie past row 5, so about 27 of the 30 seeds should land there.
    // Fewer than 21 would mean the case was hardly exercised.
    EXPECT_GT(beyond, 20);
}

TEST_F(QuestionBankTest, WorkingCopyIsMadeOnceAndNeverOverwritten) {
    levelBank(kFiveEach);
    const std::string copy = dataDir() + "DB_Anh.sqlite";
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(copy));
    EXPECT_TRUE(logged("Success Open Sqlite " + copy));
    DataGameManager::destroyInstance();
    // A newer shipped bank with other rows does not replace the working copy.
    FixtureBanks::writeLevelBank(banks, std::vector<int>(15, 2), kFiveEach);
    DataGameManager* data = DataGameManager::getInstance();
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        data->loadQuestion(1);
        seen.insert(data->getQuestion(1)->getQuestion());
    }
    // Five different texts can only come from the old copy, because the new bank has two rows a
    // level.
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(QuestionBankTest, MissingFilesAreLoggedAndLoadNothing) {
    struct Case {
        const char* name;
        bool writeBank;
        bool writeParams;
        const char* expectedLog;
    };
    for (const Case& c : {Case{"no bank", false, true, "Error Open Sqlite"},
                          Case{"no parameter file", true, false, "Success Open Sqlite"}}) {
        SCOPED_TRACE(c.name);
        // Both the shipped files and the working copy must go before each case: a copy left from
        // an earlier launch would be opened in place of the missing bank and hide the error.
        std::filesystem::remove_all(banks);
        std::filesystem::remove(dataDir() + "DB_Anh.sqlite");
        FixtureBanks::writeLevelBank(banks, kFiveEach);
        if (!c.writeBank) std::filesystem::remove(banks + "/DB_Anh.sqlite");
        if (!c.writeParams) std::filesystem::remove(banks + "/dblevel_param.json");
        DataGameManager::destroyInstance();
        DataGameManager* data = DataGameManager::getInstance();
        EXPECT_TRUE(logged(c.expectedLog));
        // The error flag follows the bank alone. Without the parameter file the database still
        // opens, yet the draw below loads nothing.
        EXPECT_EQ(data->isDatabaseError, !c.writeBank);
        data->loadGroupQuestion();
        EXPECT_EQ(data->getQuestion(1)->getQuestion(), "");
        // Without a shipped bank no empty working copy is left to shadow a later one.
        EXPECT_EQ(engine::FileUtils::getInstance()->isFileExist(dataDir() + "DB_Anh.sqlite"), c.writeBank);
    }
}

namespace fs = std::filesystem;

// Runs SQL through a connection of its own, apart from the hub's. The ASSERT leaves just this
// helper when the open fails; the calling test goes on.
void execOn(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The temporary stream is flushed and closed at the end of the statement, so the bytes are in the
// file on return. The file is rewritten in place rather than swapped for a new one, so a
// connection that already has it open meets the new content.
void overwrite(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every level of a round shows a real row of its own table.
void expectRealRound(DataGameManager* data) {
    // Old texts are cleared and the count is set back to 0, so the three groups cover levels 1 to
    // 15 and a level that fails to load shows up as an empty text.
    for (auto& q : data->questions) q->loadData("", "", "", "", "");
    data->loadedQuestionCount = 0;
    for (int group = 0; group < 3; ++group) data->loadGroupQuestion();
    for (int level = 1; level <= 15; ++level) {
        // The prefix runs up to " Q", which keeps level 1 apart from level 15 and also rejects
        // rows that start with "JOURNAL", as the killed writer's bank has them.
        EXPECT_EQ(data->getQuestion(level)->getQuestion().rfind("L" + std::to_string(level) + " Q", 0), 0u)
            << "level " << level << ": \"" << data->getQuestion(level)->getQuestion() << "\"";
    }
}

TEST_F(QuestionBankTest, AWorkingCopyThatFailsItsCheckIsReplacedFromTheShippedBank) {
    struct Case {
        const char* name;
        std::function<void(const std::string& copy)> damage;
    };
    // The damage ranges from a file that is no database to a sound one with too few rows. Tables 9
    // and 15 are used for the dropped and emptied cases so that a check looking just at the first
    // levels would miss them.
    const std::vector<Case> cases = {
        {"empty", [](const std::string& copy) { overwrite(copy, ""); }},
        {"cut in half", [](const std::string& copy) { fs::resize_file(copy, fs::file_size(copy) / 2); }},
        {"garbage", [](const std::string& copy) { overwrite(copy, std::string(40000, '\x7f')); }},
        {"a table dropped", [](const std::string& copy) { execOn(copy, "DROP TABLE Questions9"); }},
        {"a table emptied", [](const std::string& copy) { execOn(copy, "DELETE FROM Questions15"); }},
        {"an older release with fewer rows",
         [this](const std::string& copy) {
             // Written to a folder of its own, so the shipped bank keeps its five rows. The copy
             // is then a healthy database with two rows a level against a count of five, which
             // must fail the check as well.
             FixtureBanks::writeLevelBank(dataDir() + "old", std::vector<int>(15, 2));
             fs::copy_file(dataDir() + "old/DB_Anh.sqlite", copy, fs::copy_options::overwrite_existing);
         }},
    };
    const std::string copy = dataDir() + "DB_Anh.sqlite";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copiedAtAnEarlierLaunch(copy, kFiveEach);
        c.damage(copy);
        // Capturing starts after the copy was made and damaged, so the lines read below belong to
        // the launch under test.
        engine::Log::startCapture();
        DataGameManager* data = DataGameManager::getInstance();
        // The message is expected before any draw, so the check has to run while the hub opens.
        EXPECT_TRUE(
            logged("Level bank " + copy + " failed its check and was replaced from the shipped bank"));
        EXPECT_FALSE(data->isDatabaseError);
        expectRealRound(data);
        DataGameManager::destroyInstance();
    }
}

TEST_F(QuestionBankTest, AGoodWorkingCopyIsNotReplaced) {
    levelBank(kFiveEach);
    DataGameManager::destroyInstance();
    engine::Log::startCapture();
    // The counterpart to the damage cases: a whole round on a sound copy must not set off a
    // replacement.
    expectRealRound(DataGameManager::getInstance());
    EXPECT_FALSE(logged("failed its check"));
}

TEST_F(QuestionBankTest, ACopyDamagedWhileOpenIsReplacedAtTheNextDraw) {
    DataGameManager* data = levelBank(kFiveEach);
    // The hub has already opened and accepted the copy here, so the damage can show up only in a
    // draw. The round must still come out complete, which means the failing draw repairs the copy
    // and then reads again.
    overwrite(dataDir() + "DB_Anh.sqlite", std::string(40000, '\x7f'));
    expectRealRound(data);
    EXPECT_TRUE(logged("failed its check and was replaced from the shipped bank"));
}

TEST_F(QuestionBankTest, LevelBanksOfEveryShapeGiveTheSteppedRowOrARepair) {
    struct Case {
        const char* name;
        const char* column0;
        std::vector<int> ids;
        // Damage done to the working copy after it was made.
        const char* damage;
        // Positions in scan order counted from 1, not row ids.
        std::set<int> unreadableRowsOfLevel4;
        bool repaired;
    };
    const char* const kId = "_id INTEGER PRIMARY KEY";
    const std::vector<int> oneToFive = {1, 2, 3, 4, 5};
    // One bad row is tolerated and the copy is kept, but a level without a single readable row
    // calls for a repair. A row counts as unreadable here when a text is empty or NULL, or when
    // its right answer lies outside 1 to 4.
    const std::vector<Case> cases = {
        {"row id column named _id", kId, oneToFive, "", {}, false},
        {"row id column named id", "id INTEGER PRIMARY KEY", oneToFive, "", {}, false},
        {"no row id column: rowid only", "n INTEGER", {9, 8, 7, 6, 5}, "", {}, false},
        {"row ids with gaps", kId, {2, 4, 6, 9, 30}, "", {}, false},
        {"one unreadable row", kId, oneToFive, "UPDATE Questions4 SET c = '' WHERE rowid = 2", {2}, false},
        {"every text of a level empty", kId, oneToFive, "UPDATE Questions4 SET question = ''", {}, true},
        {"every right answer of a level outside 1..4", kId, oneToFive, "UPDATE Questions4 SET answer = 7", {},
         true},
        {"an answer of every row of a level missing", kId, oneToFive, "UPDATE Questions4 SET d = NULL", {}, true},
    };
    const std::string copy = dataDir() + "DB_Anh.sqlite";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(copy);
        FixtureBanks::writeShapedLevelBank(banks, c.column0, c.ids);
        DataGameManager::destroyInstance();
        // Opens and closes the hub once so that the working copy exists before the damage; the
        // shipped bank stays intact as the source of a repair.
        DataGameManager::getInstance();
        DataGameManager::destroyInstance();
        if (*c.damage) execOn(copy, c.damage);
        engine::Log::startCapture();
        DataGameManager* data = DataGameManager::getInstance();
        // All damage is done to level 4, so one draw there gives a fault that the opening did not
        // catch the chance to be repaired before the log is read.
        data->loadQuestion(4);
        EXPECT_EQ(logged("failed its check and was replaced from the shipped bank"), c.repaired);
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            for (int level : {1, 4, 15}) {
                engine::Random::seed(seed);
                const int n = engine::Random::random(1, static_cast<int>(c.ids.size()));
                engine::Random::seed(seed);
                data->loadQuestion(level);
                const std::string& shown = data->getQuestion(level)->getQuestion();
                // If the seed picks the unreadable row, the test leaves open what is shown
                // instead; the loop below merely demands that it is not that row.
                const bool unreadable = level == 4 && c.unreadableRowsOfLevel4.count(n) > 0;
                if (!unreadable) {
                    // The text follows the row's position, not its id: with ids 2, 4, 6, 9, 30 a
                    // draw of n = 3 must show "Q3", although that row's id is 6. The answer cycles
                    // through 1 to 4, so row 5 has answer 1 again.
                    EXPECT_EQ(shown, "L" + std::to_string(level) + " Q" + std::to_string(n)) << "seed " << seed;
                    EXPECT_EQ(data->getQuestion(level)->getTrueAns(), (n - 1) % 4 + 1);
                }
                for (int row : c.unreadableRowsOfLevel4) EXPECT_NE(shown, "L4 Q" + std::to_string(row));
            }
        }
        // Asked a second time, so that a sound copy replaced during the sixty draws would be
        // noticed.
        EXPECT_EQ(logged("failed its check and was replaced from the shipped bank"), c.repaired);
        DataGameManager::destroyInstance();
    }
}

// Leaves at `journal` the hot journal of a writer killed in the middle of a
// transaction on a bank whose rows read "JOURNAL ...": SQLite rolls it into
// whatever database it finds beside it.
void writeKilledWritersJournal(const std::string& folder, const std::string& journal) {
    // As many rows as the shipped bank: a copy it was rolled into passes the check.
    FixtureBanks::writeLevelBank(folder, std::vector<int>(15, 5));
    const std::string bank = folder + "/DB_Anh.sqlite";
    // This change is committed, so the "JOURNAL" texts are what the later journal saves as the old
    // page content and what a rollback would bring back.
    std::string rename = "BEGIN;";
    for (int level = 1; level <= 15; ++level)
        rename += "UPDATE Questions" + std::to_string(level) + " SET question = 'JOURNAL ' || question;";
    execOn(bank, rename + "COMMIT;");
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(bank.c_str(), &writer), SQLITE_OK);
    std::string change = "PRAGMA synchronous = OFF; BEGIN;";
    for (int level = 1; level <= 15; ++level) change += "UPDATE Questions" + std::to_string(level) + " SET a = 'x';";
    ASSERT_EQ(sqlite3_exec(writer, change.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    // Must happen while the writer is open: closing it rolls the transaction back and deletes the
    // journal.
    fs::copy_file(bank + "-journal", journal, fs::copy_options::overwrite_existing);
    sqlite3_close(writer);
}

TEST_F(QuestionBankTest, AKilledWritersJournalDoesNotSurviveANewCopy) {
    struct Case {
        const char* name;
        // Makes the working copy fail; a reader it leaves open is closed after the check.
        std::function<sqlite3*(const std::string& copy)> fail;
    };
    const std::vector<Case> cases = {
        {"no working copy", [](const std::string& copy) { fs::remove(copy); return nullptr; }},
        {"a copy another reader holds, so the journal cannot be rolled back",
         [](const std::string& copy) {
             sqlite3* reader = nullptr;
             sqlite3_open(copy.c_str(), &reader);
             // The SELECT takes a shared lock and the open BEGIN keeps it. Rolling back a hot
             // journal needs an exclusive lock, so the hub cannot do that while this reader lives.
             sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM Questions1;", nullptr, nullptr, nullptr);
             return reader;
         }},
    };
    const std::string copy = dataDir() + "DB_Anh.sqlite";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copiedAtAnEarlierLaunch(copy, kFiveEach);
        // The reader has to take its lock before the journal appears. In the other order its own
        // SELECT would find the hot journal and roll it into the copy.
        sqlite3* reader = c.fail(copy);
        writeKilledWritersJournal(dataDir() + "killed", copy + "-journal");
        DataGameManager* data = DataGameManager::getInstance();
        // Does nothing when the case returned a null reader.
        sqlite3_close(reader);
        EXPECT_FALSE(fs::exists(copy + "-journal"));
        expectRealRound(data);
        DataGameManager::destroyInstance();
    }
}

TEST_F(QuestionBankTest, AShippedBankThatFailsTooIsCopiedOnceARun) {
    levelBank(kFiveEach);
    DataGameManager::destroyInstance();
    // Shipped and working copy alike miss a table: every draw of level 9 fails.
    execOn(banks + "/DB_Anh.sqlite", "DROP TABLE Questions9");
    execOn(dataDir() + "DB_Anh.sqlite", "DROP TABLE Questions9");
    engine::Log::startCapture();
    DataGameManager* data = DataGameManager::getInstance();
    for (int round = 0; round < 3; ++round) {
        // Setting the count back makes each round draw all levels again, so level 9 fails in every
        // one of the three rounds while a single replacement is allowed.
        data->loadedQuestionCount = 0;
        for (int group = 0; group < 3; ++group) data->loadGroupQuestion();
    }
    const std::vector<std::string>& lines = engine::Log::captured();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("failed its check and was replaced") != std::string::npos;
                            }),
              1);
    // One broken level must not take the others of its database with it.
    EXPECT_EQ(data->getQuestion(8)->getQuestion().rfind("L8 Q", 0), 0u);
}

TEST_F(QuestionBankTest, PushedQuestionsAppendAndSkipMalformedElements) {
    DataGameManager* data = levelBank(kFiveEach);
    std::string twenty = "{\"arr\":[";
    for (int i = 1; i <= 20; ++i) {
        // Yields elements such as ["P1","a","b","c","d",2]. The answer is i % 4 + 1, so it stays
        // within 1 to 4: i = 3 gives 4, i = 4 gives 1.
        twenty += (i > 1 ? "," : "") + std::string("[\"P") + std::to_string(i) +
                  "\",\"a\",\"b\",\"c\",\"d\"," + std::to_string((i % 4) + 1) + "]";
    }
    twenty += "]}";
    data->loadQuestionFromJSON(twenty);
    // Twenty were pushed but there are fifteen levels: P1 to P15 are taken in order and the last
    // five dropped.
    EXPECT_EQ(data->loadedQuestionCount, 15);
    EXPECT_EQ(data->getQuestion(1)->getQuestion(), "P1");
    EXPECT_EQ(data->getQuestion(15)->getQuestion(), "P15");

    struct Case {
        const char* name;
        const char* json;
        int added;
    };
    // In the last case five of the six elements are malformed, among them one with its answer as
    // the string "1". Just "good" is accepted, and the bad ones before it must not use up a level.
    const std::vector<Case> cases = {
        {"not json", "{arr", 0},
        {"no arr", "{\"other\":[]}", 0},
        {"arr not an array", "{\"arr\":5}", 0},
        {"short element, bad types, answer 0 and 5 skipped",
         "{\"arr\":[[\"x\",\"a\"],[1,2,3,4,5,6],[\"q\",\"a\",\"b\",\"c\",\"d\",0],[\"q\",\"a\",\"b\",\"c\","
         "\"d\",5],"
         "[\"ok\",\"a\",\"b\",\"c\",\"d\",\"1\"],[\"good\",\"a\",\"b\",\"c\",\"d\",4]]}",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With three questions counted as loaded, the next accepted one belongs to level 4. The
        // count then goes from 3 to 4, or stays at 3 with "before" untouched.
        data->loadedQuestionCount = 3;
        data->getQuestion(4)->loadData("before", "a", "b", "c", "d");
        data->loadQuestionFromJSON(c.json);
        EXPECT_EQ(data->loadedQuestionCount, 3 + c.added);
        EXPECT_EQ(data->getQuestion(4)->getQuestion(), c.added ? "good" : "before");
    }
}

}  // namespace

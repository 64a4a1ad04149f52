// The simulated opponent: how often it is right, how long it takes, and the
// strength a stake buys.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/platform/Random.h"
#include "game/versus/Bot.h"
#include "tests/support/EngineTest.h"

namespace {

class BotTest : public testsupport::EngineTest {};

TEST_F(BotTest, RightAnswersComeAsOftenAsTheAccuracyTableSays) {
    struct Case {
        int level;
        int lives;
        int question;
        int percent;
    };
    const Case cases[] = {
        {0, 3, 1, 81},  {0, 3, 5, 73},  {0, 3, 10, 63}, {0, 3, 15, 53}, {0, 3, 20, 43},
        {0, 1, 1, 85},  {0, 1, 20, 47}, {1, 3, 1, 91},  {1, 3, 15, 63}, {1, 1, 10, 77},
        {2, 3, 1, 100}, {2, 1, 1, 100}, {2, 3, 10, 83}, {2, 1, 20, 67}, {2, 2, 5, 95},
    };
    // Enough draws that an accuracy one point off lies seven standard errors
    // out: the four-error tolerance below then catches it on all but about one
    // seed in a thousand, and chance alone trips it about once in 15,000.
    constexpr int kDraws = 125000;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "level " << c.level << ", lives " << c.lives << ", question " << c.question);
        Bot bot(c.level);
        EXPECT_TRUE(logged("Bot level bot " + std::to_string(c.level)));
        bot.life = c.lives;
        bot.numQues = c.question;
        int right = 0;
        for (int i = 0; i < kDraws; ++i) {
            const bool result = bot.generateResult();
            ASSERT_EQ(result, bot.isTrueAns);
            right += result ? 1 : 0;
        }
        const double p = c.percent / 100.0;
        if (c.percent == 100) {
            EXPECT_EQ(right, kDraws) << "a sure answer is never wrong";
        } else {
            const double tolerance = 4 * std::sqrt(p * (1 - p) / kDraws);
            EXPECT_NEAR(static_cast<double>(right) / kDraws, p, tolerance);
        }
    }
}

TEST_F(BotTest, DelaysDependOnTheQuestionTheLevelAndForAWrongAnswerTheLives) {
    struct Case {
        int level;
        int question;
        int lives;
        bool right;
        int min;
        int max;
    };
    const Case cases[] = {
        {0, 1, 3, true, 3, 6},    {2, 1, 3, true, 1, 4},  {0, 1, 3, false, 3, 6},    {0, 1, 2, false, 8, 11},
        {0, 1, 1, false, 13, 16}, {1, 10, 3, true, 4, 9}, {2, 20, 1, false, 15, 23}, {2, 4, 3, true, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", question " << c.question << ", lives "
                                          << c.lives << (c.right ? ", right" : ", wrong"));
        Bot bot(c.level);
        bot.numQues = c.question;
        bot.life = c.lives;
        bot.isTrueAns = c.right;
        std::map<int, int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int t = bot.generateTime();
            EXPECT_EQ(t, bot.timeAns);
            ++seen[t];
        }
        EXPECT_EQ(seen.begin()->first, c.min);
        EXPECT_EQ(seen.rbegin()->first, c.max);
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min + 1) << "every delay in between occurs";
    }
}

TEST_F(BotTest, TheStakeChoosesTheLevel) {
    struct Case {
        int stakeIndex;
        std::map<int, double> share;  // level -> expected share of the draws
    };
    const Case cases[] = {
        {0, {{0, 0.7}, {1, 0.3}}}, {1, {{1, 0.7}, {2, 0.3}}}, {2, {{2, 1.0}}}, {7, {{2, 1.0}}}};
    // Enough draws that an accuracy one point off lies seven standard errors
    // out: the four-error tolerance below then catches it on all but about one
    // seed in a thousand, and chance alone trips it about once in 15,000.
    constexpr int kDraws = 125000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stakeIndex);
        std::map<int, int> count;
        for (int i = 0; i < kDraws; ++i) ++count[Bot::chooseLevel(c.stakeIndex)];
        ASSERT_EQ(count.size(), c.share.size());
        for (const auto& [level, share] : c.share) {
            EXPECT_NEAR(static_cast<double>(count[level]) / kDraws, share, 0.03) << "level " << level;
        }
    }
}

}  // namespace

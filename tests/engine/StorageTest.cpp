// The persistent key-value store and the shared random engine.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>

#include "engine/platform/Random.h"
#include "engine/platform/UserDefault.h"
#include "tests/support/EngineTest.h"

using engine::Random;
using engine::UserDefault;

namespace {

using StorageTest = testsupport::EngineTest;

TEST_F(StorageTest, ValuesSurviveClosingAndReopening) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("score", 150000);
    store->setBoolForKey("rateZODIVarizo", true);
    store->setStringForKey("email", "tarnbeck123456789");
    store->setStringForKey("events", "{\"i\":3,\"n\":\"quote \\\" and ' \"}");
    store->setDoubleForKey("d", 0.1);
    UserDefault::destroyInstance();

    store = UserDefault::getInstance();
    EXPECT_EQ(store->getIntegerForKey("score", 0), 150000);
    EXPECT_TRUE(store->getBoolForKey("rateZODIVarizo", false));
    EXPECT_EQ(store->getStringForKey("email", ""), "tarnbeck123456789");
    EXPECT_EQ(store->getStringForKey("events", ""), "{\"i\":3,\"n\":\"quote \\\" and ' \"}");
    EXPECT_DOUBLE_EQ(store->getDoubleForKey("d", 0), 0.1);
}

TEST_F(StorageTest, MissingOrMistypedKeysReadTheirDefaults) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("text", "not a number");
    EXPECT_EQ(store->getIntegerForKey("absent", 7), 7);
    EXPECT_EQ(store->getIntegerForKey("text", -1), -1);
    EXPECT_TRUE(store->getBoolForKey("absent", true));
    EXPECT_EQ(store->getStringForKey("absent", "fallback"), "fallback");
    EXPECT_FLOAT_EQ(store->getFloatForKey("absent", 2.5f), 2.5f);
}

TEST_F(StorageTest, EntriesListEveryKeyInOrder) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("score", 5);
    store->setIntegerForKey("score", 6);
    store->setStringForKey("email", "a b");
    auto entries = UserDefault::getInstance()->entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], std::make_pair(std::string("email"), std::string("a b")));
    EXPECT_EQ(entries[1], std::make_pair(std::string("score"), std::string("6")));
}

// A child writes an increasing counter and reports each write that returned;
// the parent kills it mid-stream. The store must open and hold the last value
// reported or the one after it (written but not yet reported), never garbage.
TEST_F(StorageTest, KillDuringAStreamOfWritesLosesNothingThatReturned) {
    int pipeFd[2];
    ASSERT_EQ(pipe(pipeFd), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFd[0]);
        UserDefault::destroyInstance();
        UserDefault* store = UserDefault::getInstance();
        for (int i = 1;; ++i) {
            store->setIntegerForKey("counter", i);
            store->setStringForKey("mirror", std::string(static_cast<size_t>(i % 97), 'x'));
            if (write(pipeFd[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    close(pipeFd[1]);
    int last = 0;
    int value = 0;
    while (last < 150 && read(pipeFd[0], &value, sizeof value) == sizeof value) last = value;
    kill(child, SIGKILL);
    while (read(pipeFd[0], &value, sizeof value) == sizeof value) last = value;
    close(pipeFd[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    UserDefault::destroyInstance();
    int stored = UserDefault::getInstance()->getIntegerForKey("counter", -1);
    EXPECT_TRUE(stored == last || stored == last + 1) << "stored " << stored << ", last reported " << last;
    std::string mirror = UserDefault::getInstance()->getStringForKey("mirror", "?");
    EXPECT_TRUE(mirror.size() == static_cast<size_t>(stored % 97) ||
                mirror.size() == static_cast<size_t>((stored - 1) % 97));
}

using RandomTest = testsupport::EngineTest;

TEST_F(RandomTest, SameSeedSameSequence) {
    auto draw = [] {
        std::vector<int> values;
        for (int i = 0; i < 50; ++i) values.push_back(Random::random(1, 1000));
        return values;
    };
    Random::seed(42);
    std::vector<int> first = draw();
    Random::seed(42);
    EXPECT_EQ(draw(), first);
}

TEST_F(RandomTest, RangeIsInclusiveAndComplete) {
    struct Case {
        int min, max;
    };
    for (Case c : {Case{1, 10}, Case{0, 100}, Case{50, 100}, Case{1, 3}, Case{5, 5}}) {
        std::set<int> seen;
        for (int i = 0; i < 20000; ++i) {
            int v = Random::random(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min + 1)) << c.min << ".." << c.max;
    }
}

}  // namespace

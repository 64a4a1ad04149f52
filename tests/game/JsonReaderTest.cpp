// Every JSON reader of outside or stored text, fed hostile documents: deep
// nesting, wrong types and huge strings read as nothing, with no crash.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "game/data/BankParams.h"
#include "game/data/PushedQuestions.h"
#include "plugins/desktop/LeaderboardStore.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr int kDeep = 200000;

std::string repeated(const std::string& piece, int times) {
    std::string out;
    out.reserve(piece.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

class JsonReaderTest : public testsupport::EngineTest {
protected:
    struct Reader {
        const char* name;
        // Wraps a value where the reader expects one of its entries.
        std::function<std::string(const std::string&)> wrap;
        // How many entries the reader took from the text.
        std::function<int(const std::string&)> read;
    };

    std::vector<Reader> readers() {
        return {
            {"pushed questions", [](const std::string& v) { return "{\"arr\":[" + v + "]}"; },
             [](const std::string& text) { return static_cast<int>(PushedQuestions::parse(text).size()); }},
            {"bank parameters", [](const std::string& v) { return "[" + v + "]"; },
             [](const std::string& text) {
                 rapidjson::Document doc;
                 if (!BankParams::parse(doc, text.data(), text.size())) return 0;
                 int positive = 0;
                 for (int count : BankParams::counts(doc, 15)) positive += count > 0;
                 return positive;
             }},
            {"leaderboard file", [](const std::string& v) { return "{\"Goldvane\":" + v + "}"; },
             [this](const std::string& text) {
                 const std::string path = dataDir() + "leaderboards.json";
                 EXPECT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, path));
                 return plugins::LeaderboardStore(path).best("Goldvane") ? 1 : 0;
             }},
        };
    }
};

TEST_F(JsonReaderTest, HostileDocumentsReadAsNothing) {
    const std::string deepArrays = repeated("[", kDeep) + repeated("]", kDeep);
    const std::string deepObjects = repeated("{\"a\":", kDeep) + "1" + repeated("}", kDeep);
    const std::string unclosed = repeated("[{\"a\":", kDeep);
    const std::string huge = "\"" + std::string(10 * 1024 * 1024, 'x') + "\"";
    struct Case {
        const char* name;
        std::string value;
    };
    const std::vector<Case> values = {
        {"arrays nested 200,000 deep", deepArrays},
        {"objects nested 200,000 deep", deepObjects},
        {"nesting left open", unclosed},
        {"a 10 MB string", huge},
        {"a number as text", "\"700\""},
        {"a fraction", "1.5"},
        {"an integer beyond 32 bits where one is counted", "4294967296000000000000"},
        {"true", "true"},
        {"null", "null"},
    };
    for (const Reader& reader : readers()) {
        for (const Case& c : values) {
            SCOPED_TRACE(std::string(reader.name) + ", " + c.name);
            EXPECT_EQ(reader.read(c.value), 0) << "as the whole document";
            EXPECT_EQ(reader.read(reader.wrap(c.value)), 0) << "as an entry";
        }
    }
}

TEST_F(JsonReaderTest, AWellFormedEntryBesideAHostileOneIsStillRead) {
    const std::string deep = repeated("[", kDeep) + repeated("]", kDeep);
    const std::vector<std::pair<const char*, std::string>> documents = {
        {"pushed questions", "{\"arr\":[" + deep + ",[\"q\",\"a\",\"b\",\"c\",\"d\",2]]}"},
        {"bank parameters", "[" + deep + ",5]"},
        {"leaderboard file", "{\"Weekly\":" + deep + ",\"Goldvane\":700}"},
    };
    const std::vector<Reader> all = readers();
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].name);
        EXPECT_EQ(all[i].read(documents[i].second), 1);
    }
}

}  // namespace

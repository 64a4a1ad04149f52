// How a label breaks and fits its text: a sign word stays with the word before
// it; in a fit box, text that fits is laid out as without one, longer text
// shrinks to a floor, then is wrapped and cut with an ellipsis.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"

namespace {

// Labels are built from a text and a font size, given a line width or a fit box, and then asked
// for their lines, content size and drawn font size; no frame is rendered. Expectations are
// bounds, or a comparison with a twin label that has no box, so the tests need no exact glyph
// widths. The free functions build long texts and judge single lines byte by byte.
class LabelFitTest : public testsupport::EngineTest {};

// The space goes in front of each word except the first, so repeated("abc", 3) gives "abc abc abc"
// with no space at the end; a count of zero gives an empty text.
std::string repeated(const std::string& word, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += (text.empty() ? "" : " ") + word;
    return text;
}

// The ellipsis is three bytes in UTF-8. The size test comes first because the subtraction is
// unsigned and would wrap around on a shorter line.
bool endsWithEllipsis(const std::string& line) {
    const std::string ellipsis = "\u2026";
    return line.size() >= ellipsis.size() &&
           line.compare(line.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0;
}

// Every lead byte is followed by as many continuation bytes as it announces.
bool validUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 0xC3 >> 5 is 0x6, so two bytes. A
        // continuation byte in lead position, such as 0xA9, matches no pattern and gets 0.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        // Rejecting 0 also guarantees that the loop advances. A two-byte character with one byte
        // left fails here, before the inner loop could read past the end.
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

TEST_F(LabelFitTest, ShrinksThenWrapsAndCutsToStayInsideItsBox) {
    struct Case {
        const char* name;
        std::string text;
        float wrap;  // the label's own line width; 0: one line
        float boxWidth, boxHeight;
        bool shrinks;
        bool cut;  // ends in an ellipsis at the floor
    };
    const Case cases[] = {
        {"a short line fits", "Paris", 0, 380, 80, false, false},
        {"four wrapped lines fit", repeated("word", 16), 500, 500, 200, false, false},
        {"a long line shrinks onto one", repeated("abc", 9), 0, 380, 80, true, false},
        {"a longer line wraps at the floor", repeated("answer", 12), 0, 380, 80, true, false},
        {"one long word is cut", std::string(60, 'W'), 0, 380, 80, true, true},
        {"a long question is cut to the box's lines", repeated("question", 60), 500, 500, 200, true, true},
        {"UTF-8 is cut between characters", repeated("\u00e9t\u00e9", 300), 500, 500, 200, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both labels get the same text, font size and line width, so the box is the only
        // difference between them.
        auto* plain = engine::Label::createWithSystemFont(c.text, "", 34);
        auto* fitted = engine::Label::createWithSystemFont(c.text, "", 34);
        if (c.wrap > 0) {
            plain->setMaxLineWidth(c.wrap);
            fitted->setMaxLineWidth(c.wrap);
        }
        fitted->setFitBox(c.boxWidth, c.boxHeight, 20);
        const engine::Size size = fitted->getContentSize();
        EXPECT_LE(size.width, c.boxWidth);
        EXPECT_LE(size.height, c.boxHeight);
        EXPECT_EQ(fitted->getString(), c.text);
        // The full size is 34 and the floor 20: a label left at 34 counts as not shrunk.
        EXPECT_EQ(fitted->getDrawnFontSize() < 34, c.shrinks);
        EXPECT_GE(fitted->getDrawnFontSize(), 20);
        EXPECT_EQ(endsWithEllipsis(fitted->getLines().back()), c.cut);
        if (!c.shrinks) {
            EXPECT_EQ(fitted->getLines(), plain->getLines());
            EXPECT_EQ(size, plain->getContentSize());
        }
        // The accented letter takes two bytes, so a cut by byte count could leave a lone 0xC3
        // before the ellipsis.
        for (const std::string& line : fitted->getLines()) EXPECT_TRUE(validUtf8(line)) << line;
    }
}

TEST_F(LabelFitTest, ANewTextIsFittedAgainAndAShortOneReturnsToTheFullSize) {
    auto* label = engine::Label::createWithSystemFont("short", "", 32);
    label->setFitBox(380, 80, 20);
    // Only the text changes; the box set above must still apply. The later return to 32 shows that
    // the requested size survives a shrink.
    label->setString(repeated("answer", 12));
    EXPECT_LT(label->getDrawnFontSize(), 32);
    label->setString("short again");
    EXPECT_EQ(label->getDrawnFontSize(), 32);
    EXPECT_EQ(label->getLineCount(), 1u);
}

TEST_F(LabelFitTest, ASignWordStaysOnTheLineOfTheWordBeforeIt) {
    struct Case {
        const char* text;
        const char* lastLine;
    };
    const Case cases[] = {
        {"Congratulation! You win, and  get 10,000 $.", "10,000 $."},
        {"Congratulation! You win, and get 10,000 \u20ac", "10,000 \u20ac"},
        {"Congratulation! You win, and tell us: are you happy ?", "happy ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* label = engine::Label::createWithSystemFont(c.text, "", 40);
        label->setMaxLineWidth(400);
        // Without a real line break the check below would prove nothing, since an unbroken text
        // ends in the same words.
        ASSERT_GE(label->getLineCount(), 2u);
        const std::string& last = label->getLines().back();
        // Only the end of the line is compared, so other words may stand before the expected ones.
        EXPECT_EQ(last.substr(last.size() - std::string(c.lastLine).size()), c.lastLine);
    }
}

}  // namespace

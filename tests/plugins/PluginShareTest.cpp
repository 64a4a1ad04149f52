// The share-sheet stand-in: what the sheet shows and the states it reports.
#include <gtest/gtest.h>

#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopScript.h"
#include "tests/plugins/PluginTest.h"

namespace plugintest {
namespace {

using plugins::Plugins;

// Keeps every share response in order. The listener is set after the base SetUp, whose reset would
// remove it.
class PluginShareTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        Plugins::share().setListener(&events);
    }

    void shareImage() {
        Plugins::share().nativeShare({"My Photo", "My Photo", dataDir() + "share_1.png", ""});
    }

    ShareEvents events;
};

// The sheet shows the text and, on a second line, only the file name of the image. The recorded
// call still has the full path, so the shortening affects the display alone.
TEST_F(PluginShareTest, SheetShowsTheTextAndTheImageFileName) {
    shareImage();
    ASSERT_EQ(shownTitle(), "Share");
    EXPECT_EQ(overlay().shownPanel()->text, "My Photo\nshare_1.png");
    EXPECT_NE(overlayButton("Fail"), nullptr);
    EXPECT_EQ(desktop().share().calls().lastArgs("nativeShare"),
              (std::vector<std::string>{"My Photo", "My Photo", dataDir() + "share_1.png", ""}));
}

TEST_F(PluginShareTest, OutcomesReportBeginThenTheirState) {
    struct Case {
        std::string word;
        std::string button;
        int state;
        std::string error;
    };
    // The last case fails inside one app: its state is the same kShareFailed, but the error text
    // starts with that app's id. It has no button, so only the script can cause it.
    const std::vector<Case> cases = {
        {"success", "Share", plugins::kShareSuccess, ""},
        {"cancel", "Cancel", plugins::kShareCancelled, ""},
        {"fail", "Fail", plugins::kShareFailed, "share failed"},
        {"fail-messenger", "", plugins::kShareFailed, "com.facebook.Messenger: share failed"},
    };
    for (const Case& c : cases) {
        for (bool byButton : {false, true}) {
            if (byButton && c.button.empty()) continue;
            SCOPED_TRACE(c.word + (byButton ? " by button" : " by script"));
            events.responses.clear();
            shareImage();
            if (byButton) {
                tapOverlayButton(c.button);
            } else {
                EXPECT_TRUE(plugins::DesktopScript::answerShare(c.word));
            }
            // Checked with ASSERT because the lines below index both entries.
            ASSERT_EQ(events.responses.size(), 2u);
            EXPECT_EQ(events.responses[0].state, plugins::kShareBegin);
            EXPECT_EQ(events.responses[1].state, c.state);
            EXPECT_EQ(events.responses[1].error, c.error);
            EXPECT_FALSE(desktop().share().isSheetOpen());
            EXPECT_FALSE(overlay().isShowingPanel());
        }
    }
}

// A share made while the sheet is open is dropped, not queued: lastShare() still holds the first
// one. A single answer closes the sheet, so the second answer finds nothing to act on.
TEST_F(PluginShareTest, SecondShareWhileOpenIsIgnored) {
    shareImage();
    Plugins::share().nativeShare(
        {"Test your general knowledge", "Quorro Mindrung", "", "https://example.org"});
    EXPECT_TRUE(logged("already open"));
    EXPECT_EQ(desktop().share().lastShare().title, "My Photo");
    EXPECT_EQ(overlay().waitingPanels(), 0u);
    EXPECT_TRUE(plugins::DesktopScript::answerShare("success"));
    EXPECT_FALSE(plugins::DesktopScript::answerShare("success"));
    EXPECT_TRUE(logged("no share is being made"));
    // Begin and success of the first share. The ignored one reported nothing.
    EXPECT_EQ(events.responses.size(), 2u);
}

}  // namespace
}  // namespace plugintest

// The share listener: every share state, the time bonus to the round being
// played and the cleanup of the shared picture; the ask-friends picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/media/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/RefPtr.h"
#include "engine/ui/Button.h"
#include "game/data/DataGameManager.h"
#include "game/round/MainGame.h"
#include "game/social/TBShareListener.h"
#include "game/ui/Dialog.h"
#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "plugins/share/SharePlugin.h"
#include "plugins/share/ShareResponse.h"
#include "tests/support/RoundFixture.h"

namespace {

// Scenarios here run inside a real round from RoundFixture. The listener under test is a
// process-wide singleton, so its share type, count and file path outlive a single share, and tests
// compare against values read beforehand.
class ShareTest : public testsupport::RoundFixture {
protected:
    void SetUp() override {
        RoundFixture::SetUp();
        // Without this registration the outcome produced by finishing the desktop share sheet
        // would not reach the listener, and neither the bonus nor the file cleanup could be seen.
        plugins::Plugins::share().setListener(listener());
    }

    static TBShareListener* listener() { return TBShareListener::getInstance(); }
    static bool exists(const std::string& path) {
        return engine::FileUtils::getInstance()->isFileExist(path);
    }
    // Compares the whole line on purpose. "SharePlugin::onShareState" is the start of every other
    // expected message, so a substring search would let the other_state row pass on any of them.
    static bool loggedExactly(const std::string& line) {
        const auto& lines = engine::Log::captured();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Three bytes are enough because these tests ask only whether the file exists, not whether it
    // decodes. The write is checked too, so a file missing later means that something deleted it.
    std::string writePicture() {
        const std::string path = dataDir() + "shared.png";
        EXPECT_TRUE(engine::FileUtils::getInstance()->writeDataToFile({'p', 'n', 'g'}, path));
        return path;
    }

    // Asks friends and waits until the saved picture is on the share sheet.
    std::string askFriends() {
        // Needs a running question, because the tap goes to a lifeline of the round. That opens
        // the dialog, its first button confirms, and two frames pass before the sheet's image path
        // is read.
        tapLifeline(kAskFriendsX);
        tapNode(round->askFriendsDialog->getBtnOne());
        frames(2);
        return plugins::Plugins::desktop().share().lastShare().image;
    }

    plugins::DesktopShare& sheet() { return plugins::Plugins::desktop().share(); }
};

// One share outcome: what was shared, whether a round was being played, and
// what the listener did.
struct Outcome {
    const char* name;
    int state;
    const char* error;
    bool playing;
    bool image;  // an image share; otherwise a link share after an image share
    int bonus;
    bool fileKept;
    const char* log;
};

// Feeds the listener hand-made responses instead of finishing the sheet, so states the sheet would
// not produce on demand, such as 42, can be tested as well.
class ShareOutcomeTest : public ShareTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(ShareOutcomeTest, GivesTheBonusAndCleansUpAsTheStateSays) {
    const Outcome& o = GetParam();
    startQuestion();
    const std::string picture = writePicture();
    listener()->shareImage(picture, "My Photo", "My Photo");
    // The link share comes second, so the path of the earlier picture is still stored while the
    // share type says link. This shows that cleanup depends on the type and not just on a stored
    // path.
    if (!o.image) listener()->shareLink("https://example.org/app");
    // Set directly, right before the response, so the same running round serves both the playing
    // and the not-playing rows.
    DataGameManager::getInstance()->isPlaying = o.playing;
    const int before = round->timeLeft;
    plugins::ShareResponse response;
    response.state = o.state;
    response.error = o.error;
    // Differs from state 6 in the panel_shown row, whose log must end in 7. The number printed
    // there is therefore the platform and not the state.
    response.platform = 7;
    listener()->onShareState(response);
    // No frame runs between the two readings, so the clock cannot tick and the difference is the
    // bonus alone.
    EXPECT_EQ(round->timeLeft - before, o.bonus);
    EXPECT_EQ(exists(picture), o.fileKept);
    // The stored path and the file go together: the path is cleared when the picture is deleted
    // and stays set when it is kept.
    EXPECT_EQ(listener()->filePath.empty(), !o.fileKept);
    EXPECT_TRUE(loggedExactly(o.log)) << o.log;
}

// Differs from the plain "share failed" row only by the package name in front. That is enough to
// earn the bonus during a round, although the state is a failure and the picture stays.
constexpr const char* kMessenger = "com.facebook.Messenger: share failed";

// The bonus needs both a round in play and either a success or the Messenger failure. For image
// shares the picture goes on success, on cancelling and on a failure with an empty error text; a
// failure that carries a text keeps it, and so do the remaining states.
INSTANTIATE_TEST_SUITE_P(
    States, ShareOutcomeTest,
    ::testing::Values(
        Outcome{"success_image_round", 3, "", true, true, 180, false, "SharePlugin::onShareState success"},
        Outcome{"success_image_no_round", 3, "", false, true, 0, false, "SharePlugin::onShareState success"},
        Outcome{"success_link_round", 3, "", true, false, 180, true, "SharePlugin::onShareState success"},
        Outcome{"messenger_failure_round", 4, kMessenger, true, true, 180, true,
                "SharePlugin::onShareState fail, error:com.facebook.Messenger: share failed"},
        Outcome{"messenger_failure_no_round", 4, kMessenger, false, true, 0, true,
                "SharePlugin::onShareState fail, error:com.facebook.Messenger: share failed"},
        Outcome{"other_failure_round", 4, "share failed", true, true, 0, true,
                "SharePlugin::onShareState fail, error:share failed"},
        Outcome{"failure_without_error", 4, "", true, true, 0, false,
                "SharePlugin::onShareState fail, error:"},
        Outcome{"cancelled_image", 5, "", true, true, 0, false, "SharePlugin::onShareState cancelled"},
        Outcome{"cancelled_link", 5, "", true, false, 0, true, "SharePlugin::onShareState cancelled"},
        Outcome{"none", 0, "", true, true, 0, true, "SharePlugin::onShareState none"},
        Outcome{"unknown", 1, "", true, true, 0, true, "SharePlugin::onShareState unkonw"},
        Outcome{"begin", 2, "", true, true, 0, true, "SharePlugin::onShareState begin"},
        Outcome{"panel_shown", 6, "", true, true, 0, true, "SharePlugin::onShareState show pancel 7"},
        Outcome{"panel_selected", 7, "", true, true, 0, true,
                "SharePlugin::onShareState show pancel selected 7"},
        Outcome{"panel_cancelled", 8, "", true, true, 0, true,
                "SharePlugin::onShareState show pancel cancelled 7"},
        Outcome{"other_state", 42, "", true, true, 0, true, "SharePlugin::onShareState"}),
    [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

TEST_F(ShareTest, ImageAndLinkSharesHandTheSheetTheirTexts) {
    listener()->shareLink("https://example.org/app");
    EXPECT_EQ(listener()->shareType, 0);
    EXPECT_EQ(sheet().lastShare().text, "Test your general knowledge with 10,000 question!");
    EXPECT_EQ(sheet().lastShare().title, "Quorro Mindrung");
    EXPECT_EQ(sheet().lastShare().link, "https://example.org/app");
    EXPECT_EQ(sheet().lastShare().image, "");
    // Ends the link share before the image share starts. The counter is read only after that, so
    // the increase of one belongs to shareImage alone.
    sheet().finish(plugins::ShareOutcome::Cancel);
    const int count = listener()->shareCount;
    listener()->shareImage("/tmp/x.png", "Title", "Text");
    EXPECT_EQ(listener()->shareType, 1);
    EXPECT_EQ(listener()->shareCount, count + 1);
    EXPECT_EQ(sheet().lastShare().text, "Text");
    EXPECT_EQ(sheet().lastShare().title, "Title");
    EXPECT_EQ(sheet().lastShare().image, "/tmp/x.png");
    // The link of the previous share must not leak into this one, just as the image was empty for
    // the link share above.
    EXPECT_EQ(sheet().lastShare().link, "");
}

TEST_F(ShareTest, AskFriendsSharesAPictureOfTheQuestionBoardAndDeletesItAfterTheSuccess) {
    startQuestion();
    const std::string picture = askFriends();
    EXPECT_EQ(picture, dataDir() + "Image_Save.png");
    EXPECT_TRUE(logged("Shareface save photo"));
    EXPECT_EQ(sheet().lastShare().title, "My Photo");
    EXPECT_EQ(sheet().lastShare().text, "My Photo");
    ASSERT_TRUE(exists(picture));
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Decoding the saved file proves that it is a complete image, which its mere existence would
    // not show.
    engine::RefPtr<engine::Image> shot(engine::Image::createWithImageData(files->getDataFromFile(picture)));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->getWidth(), 720);
    // The height is the 1280 units of the design area less the 200 cut off at the top.
    EXPECT_EQ(shot->getHeight(), 1080);
    EXPECT_TRUE(shot->hasAlphaChannel());
    engine::RefPtr<engine::Image> background(engine::Image::createWithImageData(
        files->getDataFromFile(files->fullPathForFilename("res/background.png"))));
    ASSERT_TRUE(background);
    // The picture holds the screen without its top 200 units: design point
    // (x, y) is its pixel (x, 1080 - y), and the background's (x, 1280 - y).
    for (int x : {60, 200, 640}) {
        // For y 650 this reads row 430 of the picture and row 630 of the background. The two rows
        // differ by the 200 missing at the top, so both name the same point on the screen.
        const engine::Color4B board = shot->getPixel(x, 1080 - 650);
        const engine::Color4B under = background->getPixel(x, 1280 - 650);
        // If the board had not been drawn, the picture would show the bare background here and all
        // three colours would match. One differing channel is enough to pass.
        EXPECT_FALSE(board.r == under.r && board.g == under.g && board.b == under.b)
            << "the question board is missing at x " << x;
    }
    const int before = round->timeLeft;
    ASSERT_TRUE(sheet().finish(plugins::ShareOutcome::Success));
    EXPECT_EQ(round->timeLeft, before + 180);
    EXPECT_FALSE(exists(picture));
}

TEST_F(ShareTest, AskFriendsShareSucceedingAfterTheRoundEndedAddsNothing) {
    startQuestion();
    const std::string picture = askFriends();
    ASSERT_TRUE(exists(picture));
    // Ends the round by its own clock while the sheet is still open; the 1.5 seconds let the round
    // notice and clear isPlaying.
    round->timeLeft = 0;
    advance(1.5);
    ASSERT_FALSE(DataGameManager::getInstance()->isPlaying);
    const int before = round->timeLeft;
    ASSERT_TRUE(sheet().finish(plugins::ShareOutcome::Success));
    EXPECT_EQ(round->timeLeft, before);
    // Losing the bonus does not stop the cleanup: the picture is deleted after a success even when
    // no round is left to reward.
    EXPECT_FALSE(exists(picture));
}

}  // namespace

/*
 * Gives each engine test a fresh process state and the means to drive it. SetUp resets the
 * process, points the file system at a new temporary folder and the assets, then builds the view;
 * TearDown resets again and deletes the folder. The helpers work through the Director singleton:
 * frames are main loop calls, touches go to its event dispatcher, and look-ups start from its
 * running scene, which a test has to provide itself.
 */
#include "tests/support/EngineTest.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/base/View.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "tests/support/ProcessState.h"

namespace testsupport {

using engine::Director;

void EngineTest::SetUp() {
    // No window and no sound device under test, unless the caller chose otherwise.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // Whatever ran before in this process (another test, or none) leaves nothing behind.
    ProcessState::reset();
    std::string base = std::filesystem::temp_directory_path().string() + "/qm-test-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so it needs a writable buffer that
    // ends in a null character.
    std::vector<char> pattern(base.begin(), base.end());
    pattern.push_back('\0');
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataDir_ = std::string(pattern.data()) + "/";
    engine::FileUtils::getInstance()->setWritablePath(dataDir_);
    // Without the built resources every scene is blank and node look-ups
    // return nothing: stop here with what to do, before a test dereferences one.
    // The data folder exists by now, so a fixture's own set-up that goes on
    // after this returns still writes there, never into the current folder.
    std::error_code ec;
    // With the error code passed in, a folder that cannot be read gives false instead of throwing,
    // and ends in the message below.
    if (!std::filesystem::is_directory(assetsDir() + "/res", ec)) {
        FAIL() << "the assets folder \"" << assetsDir()
               << "\" has no res/: build the project (its assets target) or set QM_ASSETS_DIR to a built assets folder";
    }
    engine::FileUtils::getInstance()->setSearchPaths({assetsDir(), fixture("")});
    // A fixed seed makes the random sequence independent of which tests ran before.
    engine::Random::seed(20261223);
    engine::Log::startCapture();
    Director* director = Director::getInstance();
    engine::View* view = engine::View::create("test");
    view->setFrameSize(720, 1280);
    // Frame and design size are equal, so one design unit is one pixel.
    view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::EXACT_FIT);
    director->setView(view);
    director->setAnimationInterval(1.0 / 60);
}

void EngineTest::TearDown() {
    // The reset comes first, while the data folder still exists and the log is still captured.
    ProcessState::reset();
    engine::Log::stopCapture();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

std::string EngineTest::assetsDir() {
    // The variable wins over the path compiled in, even when it is set to an empty text.
    const char* fromEnv = std::getenv("QM_ASSETS_DIR");
    return fromEnv ? fromEnv : QM_ASSETS_DIR;
}

std::string EngineTest::fixture(const std::string& relative) {
    return std::string(QM_SOURCE_DIR) + "/tests/fixtures/" + relative;
}

void EngineTest::advance(double seconds) {
    const double interval = Director::getInstance()->getAnimationInterval();
    // Rounds to the nearest frame, since a quotient just below a whole number would otherwise lose
    // one. At 1/60 s, 0.5 s gives 30 frames, 0.01 s gives 1 and 0.005 s gives none.
    frames(static_cast<int>(std::lround(seconds / interval)));
}

void EngineTest::frames(int count) {
    const auto dt = static_cast<float>(Director::getInstance()->getAnimationInterval());
    for (int i = 0; i < count; ++i) Director::getInstance()->mainLoop(dt);
}

void EngineTest::down(float x, float y, int id) {
    lastTouch_ = engine::Vec2(x, y);
    Director::getInstance()->getEventDispatcher()->touchBegan(id, lastTouch_);
}

void EngineTest::move(float x, float y, int id) {
    lastTouch_ = engine::Vec2(x, y);
    Director::getInstance()->getEventDispatcher()->touchMoved(id, lastTouch_);
}

void EngineTest::up(float x, float y, int id) {
    lastTouch_ = engine::Vec2(x, y);
    Director::getInstance()->getEventDispatcher()->touchEnded(id, lastTouch_);
}

// A cancel has no position of its own and reports the last one passed to down, move or up. That
// position is shared by all ids, so with two fingers down it may be the other finger's.
void EngineTest::cancel(int id) {
    Director::getInstance()->getEventDispatcher()->touchCancelled(id, lastTouch_);
}

void EngineTest::tap(float x, float y) {
    down(x, y);
    up(x, y);
}

void EngineTest::tapNode(const engine::Node* node) {
    // This leaves only tapNode; the calling test is marked as failed but goes on.
    ASSERT_NE(node, nullptr) << "tapNode: there is no node to tap";
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    tap(centre.x, centre.y);
}

bool EngineTest::logged(const std::string& text) const { return engine::Log::contains(text); }

// Each tag goes one level down. No tags give the scene itself, and a missing child or scene gives
// nullptr.
engine::Node* EngineTest::byTags(std::initializer_list<int> tags) const {
    engine::Node* node = Director::getInstance()->getRunningScene();
    for (int tag : tags) {
        if (!node) return nullptr;
        node = node->getChildByTag(tag);
    }
    return node;
}

engine::Node* EngineTest::find(const std::function<bool(const engine::Node*)>& match) const {
    // Hidden nodes are searched too, because listing() defaults to visibleOnly false.
    for (const engine::SceneEntry& entry : listing()) {
        if (match(entry.node)) return const_cast<engine::Node*>(entry.node);
    }
    return nullptr;
}

std::vector<engine::SceneEntry> EngineTest::listing(bool visibleOnly) const {
    return engine::SceneLister::list(Director::getInstance()->getRunningScene(), visibleOnly);
}

std::string EngineTest::dump(bool visibleOnly) const {
    return engine::SceneLister::dump(Director::getInstance()->getRunningScene(), visibleOnly);
}

}  // namespace testsupport

#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Node.h"
#include "engine/base/SceneLister.h"

namespace testsupport {

// The base fixture of every engine and game test: its own temporary data
// folder, the built assets as the resource folder, a seeded random engine,
// captured log lines, a 720 x 1280 view, and helpers that drive the director
// in frame-interval steps and touch the screen at design coordinates.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const std::string& dataDir() const { return dataDir_; }
    static std::string assetsDir();
    // A file under tests/fixtures.
    static std::string fixture(const std::string& relative);

    // Runs frames of the director's frame interval until `seconds` of game time
    // have passed (rounded to whole frames).
    void advance(double seconds);
    void frames(int count);

    void down(float x, float y, int id = 0);
    void move(float x, float y, int id = 0);
    void up(float x, float y, int id = 0);
    void cancel(int id = 0);
    // down and up at the same point, with no frame between.
    void tap(float x, float y);
    // Taps the centre of a node's box in world space.
    void tapNode(const engine::Node* node);

    bool logged(const std::string& text) const;

    // The running scene's node reached through children with these tags.
    engine::Node* byTags(std::initializer_list<int> tags) const;
    // First node of the running scene (drawing order) that matches.
    engine::Node* find(const std::function<bool(const engine::Node*)>& match) const;
    std::vector<engine::SceneEntry> listing(bool visibleOnly = false) const;
    std::string dump(bool visibleOnly = false) const;

private:
    std::string dataDir_;
    engine::Vec2 lastTouch_;
};

}  // namespace testsupport

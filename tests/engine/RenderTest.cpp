// Picture checks on the software renderer: sampled pixels of rendered frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/LayerColor.h"
#include "engine/base/Scene.h"
#include "engine/base/TransitionFade.h"
#include "engine/media/Image.h"
#include "engine/media/RenderTexture.h"
#include "engine/media/Screenshot.h"
#include "engine/media/SoftwareCanvas.h"
#include "engine/media/Sprite.h"
#include "engine/platform/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "tests/support/EngineTest.h"

using engine::Color3B;
using engine::Color4B;
using engine::Director;
using engine::Image;
using engine::LayerColor;
using engine::Scene;
using engine::Screenshot;
using engine::Sprite;

namespace {

// Nodes are placed in a running scene, the scene is rendered to an image, and pixels are compared
// with colours worked out by hand. The fixture keeps the scene and the latest frame; a frame is a
// snapshot, so capture has to run before the first pixel is read and again after each change that
// should show. The render texture tests reuse that scene but draw it into an off-screen target,
// whose pixels are read from a copy or from a saved file.
const Color4B kBlack(0, 0, 0, 255);
const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kYellow(255, 255, 0, 255);

// The tolerance holds for each channel by itself, alpha included: with 2, (127,128,128,255)
// matches (128,128,128,255), while a single channel that is 3 off fails.
bool near(const Color4B& a, const Color4B& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

std::string text(const Color4B& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

class RenderTest : public testsupport::EngineTest {
protected:
    // The base set-up runs first; then an empty scene becomes the running one, and tests add their
    // nodes to it.
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
    }

    // The frame at the design size; pixels are read at design points.
    void capture(int width = 720, int height = 1280) {
        frame_ = Screenshot::capture(width, height);
        ASSERT_NE(frame_.get(), nullptr);
    }
    Color4B at(float x, float y) const {
        // Image rows count from the top, design y from the bottom: in a frame 1280 high, y 0 is
        // row 1279 and y 50 is row 1229. Fractions are dropped. Nothing is scaled here, so the
        // coordinates fit only a frame of the design size.
        return frame_->getPixel(static_cast<int>(x), frame_->getHeight() - 1 - static_cast<int>(y));
    }
    // A mismatch is recorded without ending the test, so the remaining points are still checked
    // and the pattern of failures shows what moved.
    void expectAt(float x, float y, const Color4B& expected, int tolerance = 0) const {
        const Color4B got = at(x, y);
        EXPECT_TRUE(near(got, expected, tolerance))
            << "at (" << x << ", " << y << ") got " << text(got) << ", expected " << text(expected);
    }
    // The picture is 32 by 32: red top left, green top right, blue bottom left, yellow bottom
    // right. Four different corners make a turn or a mirroring visible. The sprite is already in
    // the scene when it is returned.
    Sprite* quadrants(float x, float y) {
        Sprite* sprite = Sprite::create("render/quadrants32.png");
        sprite->setPosition(x, y);
        scene_->addChild(sprite);
        return sprite;
    }

    Scene* scene_ = nullptr;
    // Each capture replaces the image held here.
    engine::RefPtr<Image> frame_;
};

TEST_F(RenderTest, ChildrenBelowZeroDrawUnderTheirParentAndTheRestAbove) {
    LayerColor* parent = LayerColor::create(kRed, 200, 200);
    // Child positions count from the parent's lower left corner. The parent covers x and y from
    // 100 to 300, the blue child x 200 to 400 and y 100 to 300, the green one x 100 to 300 and y
    // 200 to 400. All three overlap at (250, 250).
    parent->setPosition(100, 100);
    LayerColor* below = LayerColor::create(kBlue, 200, 200);
    below->setPosition(100, 0);
    LayerColor* above = LayerColor::create(kGreen, 200, 200);
    above->setPosition(0, 100);
    // The upper child is added first, so the order of adding alone would put blue on top; the z
    // values have to decide.
    parent->addChild(above, 1);
    parent->addChild(below, -1);
    scene_->addChild(parent);
    capture();
    expectAt(150, 150, kRed);
    expectAt(250, 150, kRed);  // the parent covers the child below
    expectAt(350, 150, kBlue);
    expectAt(250, 250, kGreen);  // the child above covers both
    expectAt(150, 350, kGreen);
    expectAt(50, 50, kBlack);
}

// The expected box starts at the position minus anchor times scaled size. For the wide, flat case
// the size is 32 * 4 by 32 * 0.5, or 128 by 16, so it starts at 200 - 64 = 136 and 300 - 8 = 292.
// A negative scale mirrors the picture but counts as positive for the size.
struct Placement {
    const char* name;
    float anchorX, anchorY, scaleX, scaleY;
    float minX, minY, width, height;  // expected box in design units
};

TEST_F(RenderTest, AnchorAndNonUniformScalePlaceTheImage) {
    const Placement cases[] = {
        {"bottom-left anchor", 0, 0, 1, 1, 200, 300, 32, 32},
        {"top-right anchor", 1, 1, 1, 1, 168, 268, 32, 32},
        {"centre, wide and flat", 0.5f, 0.5f, 4, 0.5f, 136, 292, 128, 16},
        {"centre, mirrored", 0.5f, 0.5f, -2, 2, 168, 268, 64, 64},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        // The sprite of the case before would otherwise still be drawn and could colour the points
        // expected to be black.
        scene_->removeAllChildren();
        Sprite* sprite = quadrants(200, 300);
        sprite->setAnchorPoint(engine::Vec2(c.anchorX, c.anchorY));
        sprite->setScale(c.scaleX, c.scaleY);
        capture();
        const bool mirrored = c.scaleX < 0;
        // The quarter points are the centres of the four colour fields, well away from their
        // edges. Two diagonal fields are enough to detect mirroring, and the points 2 units
        // outside each side pin down the box.
        const float left = c.minX + c.width / 4;
        const float right = c.minX + c.width * 3 / 4;
        const float top = c.minY + c.height * 3 / 4;
        const float bottom = c.minY + c.height / 4;
        expectAt(left, top, mirrored ? kGreen : kRed);
        expectAt(right, bottom, mirrored ? kBlue : kYellow);
        expectAt(c.minX - 2, c.minY + c.height / 2, kBlack);
        expectAt(c.minX + c.width + 2, c.minY + c.height / 2, kBlack);
        expectAt(c.minX + c.width / 2, c.minY - 2, kBlack);
        expectAt(c.minX + c.width / 2, c.minY + c.height + 2, kBlack);
    }
}

TEST_F(RenderTest, RotationTurnsClockwiseAboutTheAnchor) {
    struct Turn {
        float degrees;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    const Turn turns[] = {
        {0, kRed, kGreen, kBlue, kYellow},
        {90, kBlue, kRed, kYellow, kGreen},
        {180, kYellow, kBlue, kGreen, kRed},
        {-90, kGreen, kYellow, kRed, kBlue},
    };
    Sprite* sprite = quadrants(360, 640);
    // At scale 4 the sprite is 128 units wide, from 296 to 424 across, so points 30 units from the
    // centre lie well inside one colour field at each of these turns.
    sprite->setScale(4);
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.degrees);
        // The angle is absolute, so one sprite serves all turns: 180 after 90 means 180, not 270.
        // At 90 degrees clockwise the blue bottom left corner arrives at the top left.
        sprite->setRotation(turn.degrees);
        capture();
        expectAt(330, 670, turn.topLeft);
        expectAt(390, 670, turn.topRight);
        expectAt(330, 610, turn.bottomLeft);
        expectAt(390, 610, turn.bottomRight);
    }
}

TEST_F(RenderTest, ALoadingBarTurnedAQuarterCounterClockwiseFillsUpwards) {
    auto* bar = engine::LoadingBar::create("render/bar100x20.png", 50);
    bar->setPosition(360, 640);
    scene_->addChild(bar);
    const Color4B orange(255, 128, 0, 255);
    capture();
    // The bar is 100 wide and centred on x 360, so it runs from 310 to 410 and half of it ends at
    // 360; the two points lie 25 units to either side of that.
    expectAt(335, 640, orange);
    expectAt(385, 640, kBlack);

    bar->setRotation(-90);  // the bar now runs from y 590 (0 %) to 690 (100 %)
    capture();
    // Half full now means filled up to y 640, so 635 and 645 enclose the edge of the fill. The
    // last point, 25 units left of the centre line, must be free because the upright bar is only
    // 20 wide.
    expectAt(360, 595, orange);
    expectAt(360, 635, orange);
    expectAt(360, 645, kBlack);
    expectAt(360, 685, kBlack);
    expectAt(335, 610, kBlack);
}

TEST_F(RenderTest, OpacityMultipliesDownOnlyWhereCascadingIsOn) {
    struct Case {
        bool cascade;
        uint8_t parentOpacity, childOpacity;
        int expectedGrey;
    };
    // White over black turns opacity directly into grey. With cascading, 128 * 128 / 255 is about
    // 64; without it, the parent's 128 leaves the child at 255. The tolerance of 2 below allows
    // for rounding.
    const Case cases[] = {
        {false, 128, 255, 255}, {true, 128, 255, 128}, {true, 128, 128, 64}, {true, 0, 255, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cascade) + " " + std::to_string(c.parentOpacity));
        scene_->removeAllChildren();
        engine::Node* parent = engine::Node::create();
        parent->setCascadeOpacityEnabled(c.cascade);
        parent->setOpacity(c.parentOpacity);
        LayerColor* child = LayerColor::create(Color4B(255, 255, 255, c.childOpacity), 100, 100);
        parent->addChild(child);
        scene_->addChild(parent);
        capture();
        const auto g = static_cast<uint8_t>(c.expectedGrey);
        expectAt(50, 50, Color4B(g, g, g, 255), 2);
    }
}

TEST_F(RenderTest, ColourAndOpacityTintTheTexture) {
    Sprite* sprite = Sprite::create("render/white64.png");
    sprite->setPosition(100, 100);
    sprite->setColor(Color3B(255, 0, 128));
    sprite->setOpacity(128);
    scene_->addChild(sprite);
    capture();
    // The tint multiplies the white texels to (255, 0, 128), and opacity 128 over black halves
    // that to (128, 0, 64). Alpha stays 255 because the frame itself is opaque.
    expectAt(100, 100, Color4B(128, 0, 64, 255), 2);
}

TEST_F(RenderTest, AFadeShowsItsColourAtTheMidpoint) {
    scene_->addChild(LayerColor::create(kRed));
    Scene* next = Scene::create();
    next->addChild(LayerColor::create(kGreen));
    Director::getInstance()->replaceScene(engine::TransitionFade::create(1.0f, next, Color3B(0, 255, 255)));
    frames(1);  // the transition starts here
    struct Moment {
        double seconds;  // since the transition started
        Color4B colour;
    };
    // Each half of the one-second fade takes 0.5 s. At 0.25 s red and the fade colour mix equally,
    // giving about (127, 128, 128); at 0.75 s green replaces red in the mix. The last moment lies
    // past the end, where only the new scene shows.
    const Moment moments[] = {
        {0.25, Color4B(127, 128, 128, 255)},  // old scene half covered
        {0.5, Color4B(0, 255, 255, 255)},     // all fade colour
        {0.75, Color4B(0, 255, 128, 255)},    // new scene half uncovered
        {1.1, kGreen},
    };
    double elapsed = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.seconds);
        // Moments count from the start but advance takes a step, so the steps are 0.25, 0.25, 0.25
        // and 0.35.
        advance(m.seconds - elapsed);
        elapsed = m.seconds;
        capture();
        // Two opposite corners show that the fade covers the whole screen.
        expectAt(10, 10, m.colour, 2);
        expectAt(710, 1270, m.colour, 2);
    }
}

// Rows of the frame inside [x0, x1) x [y0, y1) (design units) holding bright
// pixels, counted as bands separated by empty rows.
int brightBands(const Image& frame, int x0, int x1, int y0, int y1) {
    int bands = 0;
    bool inBand = false;
    // Design y runs upwards and rows run downwards, so y1 gives the first row and y0 the end. This
    // needs a frame as high as the design area.
    for (int row = frame.getHeight() - y1; row < frame.getHeight() - y0; ++row) {
        bool bright = false;
        for (int x = x0; x < x1 && !bright; ++x) bright = frame.getPixel(x, row).r > 128;
        // A band is counted at its first bright row only: bright, bright, empty, bright makes 2.
        if (bright && !inBand) ++bands;
        inBand = bright;
    }
    return bands;
}

TEST_F(RenderTest, AWrappedLabelDrawsOneBandPerLine) {
    auto* label =
        engine::Label::createWithSystemFont("ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE TEN", "", 40);
    label->setMaxLineWidth(300);
    label->setPosition(360, 640);
    scene_->addChild(label);
    ASSERT_GE(label->getLineCount(), 3u);
    capture();
    EXPECT_EQ(brightBands(*frame_, 0, 720, 0, 1280), static_cast<int>(label->getLineCount()));
    const engine::Rect box = label->getBoundingBox();
    EXPECT_LE(box.size.width, 300);
    // The rows below the label's box must be empty, which ties the reported box to the pixels
    // drawn.
    EXPECT_EQ(brightBands(*frame_, 0, 720, 0, static_cast<int>(box.getMinY()) - 1), 0);
}

TEST_F(RenderTest, AScaledPictureIsFilteredAndOneAtItsOwnSizeKeepsItsTexels) {
    struct Case {
        float scale;
        bool blended;  // a pixel across the red-green edge mixes the two
    };
    for (const Case& c : {Case{1, false}, Case{1.3f, true}, Case{2.5f, true}}) {
        SCOPED_TRACE(c.scale);
        scene_->removeAllChildren();
        quadrants(360, 640)->setScale(c.scale);
        capture();
        // Half the drawn width: the source is 32 wide, so scale 2.5 gives 40.
        const float half = 16 * c.scale;
        bool mixed = false;
        // The scan runs through the middle of the upper half, where only red and green meet. It
        // leaves out a unit at either end, since an outer edge could blend with the black
        // background and pass for a mix of the two.
        for (float x = 360 - half + 1; x < 360 + half - 1; ++x) {
            const Color4B pixel = at(x, 640 + half / 2);
            mixed = mixed || !(near(pixel, kRed, 0) || near(pixel, kGreen, 0));
        }
        EXPECT_EQ(mixed, c.blended);
        // Filtering may blend only near the edges; the centre of a colour field keeps its exact
        // colour.
        expectAt(360 - half / 2, 640 + half / 2, kRed);
        expectAt(360 + half / 2, 640 - half / 2, kYellow);
    }
}

TEST_F(RenderTest, TheDesignAreaIsStretchedOverAnyFrame) {
    scene_->addChild(LayerColor::create(kRed, 360, 640));
    capture(360, 960);  // half as wide, three quarters as high
    EXPECT_EQ(frame_->getWidth(), 360);
    EXPECT_EQ(frame_->getHeight(), 960);
    // The red area of 360 by 640 becomes 180 by 480 pixels, so it fills columns 0 to 179 and rows
    // 480 to 959. The points lie on either side of column 180 and of row 480, and are read as raw
    // pixels because at() expects the design size.
    EXPECT_TRUE(near(frame_->getPixel(170, 500), kRed, 0));
    EXPECT_TRUE(near(frame_->getPixel(190, 500), kBlack, 0));
    EXPECT_TRUE(near(frame_->getPixel(170, 460), kBlack, 0));
}

TEST_F(RenderTest, TheSameSceneGivesTheSameBits) {
    Sprite* sprite = quadrants(300, 500);
    sprite->setRotation(33);
    sprite->setScale(3.3f, 1.7f);
    sprite->setOpacity(180);
    auto* label = engine::Label::createWithSystemFont("Same bits, every time", "", 30);
    label->setPosition(360, 700);
    label->setRotation(-12);
    scene_->addChild(label);
    capture();
    // The bytes are copied because the next capture replaces the frame they belong to.
    const std::vector<uint8_t> first = frame_->getData();
    capture();
    EXPECT_TRUE(first == frame_->getData());
}

TEST_F(RenderTest, EachTextureIsUploadedOnceAndDroppedWhenItGoesAway) {
    // One canvas is used for both draws because the cache under test belongs to its renderer. The
    // second draw must find both textures there and add none.
    auto canvas = engine::SoftwareCanvas::create(720, 1280);
    ASSERT_NE(canvas, nullptr);
    quadrants(100, 100);
    quadrants(200, 100);
    auto* label = engine::Label::createWithSystemFont("gone soon", "", 30);
    scene_->addChild(label);
    Director::getInstance()->drawScene(&canvas->getRenderer());
    Director::getInstance()->drawScene(&canvas->getRenderer());
    EXPECT_EQ(canvas->getRenderer().cachedTextureCount(), 2u);  // the shared image and the label's text

    label->removeFromParent();
    // Leaving the parent is not enough while the pool may still hold a reference. Once the label
    // is gone its texture has to leave the cache without another draw; the image remains for the
    // two sprites.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(canvas->getRenderer().cachedTextureCount(), 1u);
}

class RenderTextureTest : public RenderTest {
protected:
    // Red screen, a green band over its top 200 units, a blue square at the origin.
    void buildScreen() {
        scene_->addChild(LayerColor::create(kRed));
        LayerColor* band = LayerColor::create(kGreen, 720, 200);
        band->setPosition(0, 1080);
        scene_->addChild(band);
        scene_->addChild(LayerColor::create(kBlue, 100, 100));
    }
    // Draws the running scene into a target 200 units lower than the screen. The target's own
    // position does not shift the drawing: the scene's origin lands in the target's lower left
    // corner. The target is not added to a scene, so its caller has no lasting hold on it.
    engine::RenderTexture* renderScreen() {
        engine::RenderTexture* target = engine::RenderTexture::create(720, 1080);
        target->setPosition(360, 440);
        target->begin();
        target->visit(scene_);
        target->end();
        return target;
    }
    // Goes through the file on disk, so the tests see what was really written. The result can be
    // null, which callers check before they read pixels.
    engine::RefPtr<Image> load(const std::string& path) {
        return Image::createWithImageData(engine::FileUtils::getInstance()->getDataFromFile(path));
    }
};

TEST_F(RenderTextureTest, SavesTheWorldBelowTheTopAndCallsBackOnTheMainThread) {
    buildScreen();
    std::string saved;
    std::thread::id callbackThread;
    engine::RenderTexture* target = renderScreen();
    ASSERT_TRUE(
        target->saveToFile("Image_Save.png", true, [&](engine::RenderTexture* t, const std::string& path) {
            EXPECT_EQ(t->getContentSize().width, 720);
            saved = path;
            callbackThread = std::this_thread::get_id();
        }));
    engine::AutoreleasePool::getInstance()->clear();  // the game's frame ends; nothing holds the target
    // Nothing has been reported yet: the callback comes with the next frame, and the pending save
    // must keep the target alive until then, since the callback still asks it for its size.
    EXPECT_EQ(saved, "");
    frames(1);
    EXPECT_EQ(saved, dataDir() + "Image_Save.png");
    EXPECT_EQ(callbackThread, std::this_thread::get_id());

    engine::RefPtr<Image> picture = load(saved);
    ASSERT_NE(picture.get(), nullptr);
    EXPECT_EQ(picture->getWidth(), 720);
    EXPECT_EQ(picture->getHeight(), 1080);
    EXPECT_TRUE(picture->hasAlphaChannel());
    // Row 0 of the picture is y 1079, one unit below the band that starts at 1080. Row 1079 - 50
    // is y 50, which crosses the blue square up to x 100 and is red after it.
    EXPECT_TRUE(near(picture->getPixel(360, 0), kRed, 0));  // the green band is cut off
    EXPECT_TRUE(near(picture->getPixel(50, 1079 - 50), kBlue, 0));
    EXPECT_TRUE(near(picture->getPixel(150, 1079 - 50), kRed, 0));
}

TEST_F(RenderTextureTest, StartsTransparentAndSavesWithoutAlphaOrAsJpegOnRequest) {
    scene_->addChild(LayerColor::create(kBlue, 100, 100));
    engine::RenderTexture* target = renderScreen();
    engine::RefPtr<Image> copy = target->newImage();
    // Row 300 is y 779, far above the blue square, so this pixel was never painted and keeps the
    // initial transparency.
    EXPECT_EQ(copy->getPixel(300, 300).a, 0);
    ASSERT_TRUE(target->saveToFile("opaque.png", false, nullptr));
    // Alpha is asked for here, yet the loaded picture must have none, as JPEG cannot store it.
    ASSERT_TRUE(target->saveToFile("photo.jpg", true, nullptr));
    frames(1);
    for (const char* name : {"opaque.png", "photo.jpg"}) {
        SCOPED_TRACE(name);
        engine::RefPtr<Image> picture = load(dataDir() + name);
        ASSERT_NE(picture.get(), nullptr);
        EXPECT_FALSE(picture->hasAlphaChannel());
        // JPEG is lossy, hence the wide tolerance.
        EXPECT_TRUE(near(picture->getPixel(50, 1079 - 50), kBlue, 8));
    }
}

TEST_F(RenderTextureTest, AFailedSaveIsLoggedAndNeverCallsBack) {
    engine::RenderTexture* target = renderScreen();
    bool called = false;
    // The missing folder and the unsupported extension are both refused by the call itself. The
    // frame run afterwards gives a wrongly queued callback the chance to show up.
    EXPECT_FALSE(target->saveToFile("no-such-folder/x.png", true,
                                    [&](engine::RenderTexture*, const std::string&) { called = true; }));
    EXPECT_FALSE(target->saveToFile("picture.gif", true, nullptr));
    frames(1);
    EXPECT_FALSE(called);
    EXPECT_TRUE(logged("RenderTexture: cannot save"));
}

TEST_F(RenderTextureTest, DrawsOnlyBetweenBeginAndEnd) {
    buildScreen();
    engine::RenderTexture* target = engine::RenderTexture::create(64, 64);
    // No begin has run, so the visit must leave the target transparent even though the scene would
    // fill it with red.
    target->visit(scene_);
    EXPECT_EQ(target->newImage()->getPixel(10, 10).a, 0);
    EXPECT_TRUE(logged("RenderTexture: visit outside begin/end ignored"));
    // A size with a zero side yields null instead of an empty target.
    EXPECT_EQ(engine::RenderTexture::create(0, 10), nullptr);
}

}  // namespace

// Decoding and saving pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/media/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RefPtr.h"
#include "tests/support/EngineTest.h"

using engine::Color4B;
using engine::Image;
using engine::RefPtr;

namespace {

// Pictures are made in memory, saved through Image and read back from disk, so encoder and decoder
// are checked against known pixels.
class ImageTest : public testsupport::EngineTest {
protected:
    // 16 x 16 blocks of flat colour (JPEG keeps flat blocks close), one of
    // them half transparent.
    static std::vector<uint8_t> blocks() {
        const Color4B colours[4] = {
            {200, 30, 30, 255}, {30, 200, 30, 255}, {30, 30, 200, 100}, {240, 240, 240, 255}};
        // Four bytes per pixel, row by row from the top: 32 x 16 x 4 = 2048.
        std::vector<uint8_t> pixels(32 * 16 * 4);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Picks the column from x and the row from y: (20, 4) gives 1 + 0, the green, and
                // (4, 12) gives 0 + 2, the blue with alpha 100.
                const Color4B& c = colours[(x / 16) + 2 * (y / 8)];
                uint8_t* p = &pixels[(y * 32 + x) * 4];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        }
        return pixels;
    }
    RefPtr<Image> reload(const std::string& path) {
        // Just the bytes are passed on, not the name, so the decoder must recognise the format
        // from the content.
        return Image::createWithImageData(engine::FileUtils::getInstance()->getDataFromFile(path));
    }
};

TEST_F(ImageTest, SavesAndDecodesByExtension) {
    // withAlpha is what the save asks for and alphaKept is what the file can hold. They differ for
    // photo.jpg, since JPEG has no alpha channel. The tolerance is per colour channel: 0 for
    // lossless PNG, 12 for JPEG.
    struct Case {
        const char* file;
        bool withAlpha;
        bool alphaKept;
        int tolerance;
    };
    const Case cases[] = {{"alpha.png", true, true, 0},
                          {"flat.png", false, false, 0},
                          {"photo.jpg", true, false, 12},
                          {"PHOTO.JPEG", false, false, 12}};
    RefPtr<Image> original = Image::createWithPixels(32, 16, blocks());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = dataDir() + c.file;
        ASSERT_TRUE(original->saveToFile(path, c.withAlpha));
        RefPtr<Image> back = reload(path);
        ASSERT_NE(back.get(), nullptr);
        EXPECT_EQ(back->getWidth(), 32);
        EXPECT_EQ(back->getHeight(), 16);
        EXPECT_EQ(back->hasAlphaChannel(), c.alphaKept);
        // These points lie well inside the four colour areas, away from the edges where JPEG blurs
        // neighbours together.
        for (int x : {4, 20}) {
            for (int y : {4, 12}) {
                const Color4B want = original->getPixel(x, y);
                const Color4B got = back->getPixel(x, y);
                EXPECT_NEAR(got.r, want.r, c.tolerance) << x << "," << y;
                EXPECT_NEAR(got.g, want.g, c.tolerance) << x << "," << y;
                EXPECT_NEAR(got.b, want.b, c.tolerance) << x << "," << y;
                // Without alpha the pixel must come back opaque, while its colour above is still
                // compared with the original, not darkened by the lost transparency.
                EXPECT_EQ(got.a, c.alphaKept ? want.a : 255) << x << "," << y;
            }
        }
    }
}

TEST_F(ImageTest, RefusesWhatItCannotReadOrWrite) {
    std::vector<uint8_t> png =
        engine::FileUtils::getInstance()->getDataFromFile(fixture("render/quadrants32.png"));
    // Guards the iterator arithmetic below, which would run past the end of a shorter file.
    ASSERT_GT(png.size(), 40u);
    // A PNG's signature and header chunk take 33 bytes, so 40 bytes look like a valid picture
    // whose pixel data is missing.
    const std::vector<uint8_t> truncated(png.begin(), png.begin() + 40);
    const std::vector<uint8_t> gif{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
    for (const auto& bytes : {std::vector<uint8_t>(), gif, truncated}) {
        EXPECT_EQ(Image::createWithImageData(bytes), nullptr);
    }
    EXPECT_TRUE(logged("Image:"));
    // 2 x 2 pixels need 16 bytes; 12 would be enough only for three channels.
    EXPECT_EQ(Image::createWithPixels(2, 2, std::vector<uint8_t>(12)), nullptr);

    RefPtr<Image> image = Image::createWithImageData(png);
    ASSERT_NE(image.get(), nullptr);
    EXPECT_EQ(image->getPixel(0, 0), Color4B(255, 0, 0, 255));
    EXPECT_EQ(image->getPixel(31, 31), Color4B(255, 255, 0, 255));
    // Columns end at 31, so this lies outside, and the answer is transparent black rather than a
    // read past the row.
    EXPECT_EQ(image->getPixel(32, 0), Color4B(0, 0, 0, 0));
    // The format is chosen by extension, so an unsupported or absent one fails. A missing folder
    // fails as well, since saving does not create it.
    EXPECT_FALSE(image->saveToFile(dataDir() + "picture.bmp"));
    EXPECT_FALSE(image->saveToFile(dataDir() + "no-extension"));
    EXPECT_FALSE(image->saveToFile(dataDir() + "missing-folder/picture.png"));
}

}  // namespace

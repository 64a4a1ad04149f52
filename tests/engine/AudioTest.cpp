// The audio player's record and its silent and device modes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/media/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

using engine::AudioEngine;

namespace {

// The fixture's writeWav hands these tests a real, decodable sound file, so that a playEffect
// result of -1 comes from the case under test and not from bad input. Calls go straight to
// AudioEngine's static functions, with no player object to create or pass around.
class AudioTest : public testsupport::EngineTest {
protected:
    // A tenth of a second of silence as 16-bit mono WAV.
    std::string writeWav(const std::string& name) {
        // 4410 samples at 44100 per second last 0.1 s. At two bytes a sample that is 8820 bytes of
        // sound data.
        const uint32_t samples = 4410;
        std::vector<uint8_t> bytes;
        // Byte by byte: GCC 12 at -O3 misreads a ranged insert into the
        // growing vector as an overflow.
        auto text = [&](const char* s) {
            // Copies exactly four characters and no terminator, so a tag must be four long; that
            // is why "fmt " carries a trailing space.
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(s[i]));
        };
        auto u32 = [&](uint32_t v) {
            // WAV numbers are little-endian, so the low byte goes first: 44100 is 0xAC44 and is
            // stored as 44 AC 00 00.
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        auto u16 = [&](uint16_t v) {
            bytes.push_back(static_cast<uint8_t>(v));
            bytes.push_back(static_cast<uint8_t>(v >> 8));
        };
        text("RIFF");
        // The RIFF size leaves out its own tag and size field: 36 remaining header bytes plus 8820
        // of data give 8856, in a file of 8864 bytes.
        u32(36 + samples * 2);
        text("WAVE");
        text("fmt ");
        u32(16);
        u16(1);
        u16(1);
        u32(44100);
        // Bytes per second must agree with the neighbouring fields: 44100 samples times 1 channel
        // times 2 bytes.
        u32(88200);
        u16(2);
        u16(16);
        text("data");
        u32(samples * 2);
        bytes.resize(bytes.size() + samples * 2, 0);
        const std::string path = dataDir() + name;
        EXPECT_TRUE(engine::FileUtils::getInstance()->writeDataToFile(bytes, path));
        return path;
    }
};

TEST_F(AudioTest, RecordsEveryCallWhileSilent) {
    const std::string wav = writeWav("ding.wav");
    EXPECT_GT(AudioEngine::playEffect(wav), 0);
    // A missing file returns -1, yet the call still enters the history and the list of effects
    // played.
    EXPECT_EQ(AudioEngine::playEffect("sound/missing.mp3", true, 1.5f, -1, 0.5f), -1);
    AudioEngine::setEffectsVolume(0);
    AudioEngine::setBackgroundMusicVolume(80);
    EXPECT_FALSE(AudioEngine::isDeviceOpen());
    const std::vector<std::string> expected{
        "playEffect " + wav + " loop=0 pitch=1 pan=0 gain=1",
        "playEffect sound/missing.mp3 loop=1 pitch=1.5 pan=-1 gain=0.5",
        "setEffectsVolume 0",
        "setBackgroundMusicVolume 80",
    };
    EXPECT_EQ(AudioEngine::history(), expected);
    EXPECT_EQ(AudioEngine::effectsPlayed(), (std::vector<std::string>{wav, "sound/missing.mp3"}));
    EXPECT_TRUE(logged("AudioEngine: no sound file sound/missing.mp3"));
}

TEST_F(AudioTest, VolumesStartFullAndAreClamped) {
    // Read before any setter runs, so this checks the starting values; a volume left behind by
    // another test would fail here.
    EXPECT_EQ(AudioEngine::getEffectsVolume(), 100);
    EXPECT_EQ(AudioEngine::getBackgroundMusicVolume(), 100);
    const float cases[][2] = {{-5, 0}, {150, 100}, {80, 80}};
    for (const auto& c : cases) {
        AudioEngine::setEffectsVolume(c[0]);
        AudioEngine::setBackgroundMusicVolume(c[0]);
        EXPECT_EQ(AudioEngine::getEffectsVolume(), c[1]);
        EXPECT_EQ(AudioEngine::getBackgroundMusicVolume(), c[1]);
    }
}

TEST_F(AudioTest, MusicResumesAfterAPauseButNotAfterAStop) {
    const std::string wav = writeWav("tune.wav");
    // The silent pass has to come first, because the loop never closes the device once it is open.
    // Both modes must report the same playing state.
    for (bool device : {false, true}) {
        SCOPED_TRACE(device ? "device" : "silent");
        if (device) {
            ASSERT_TRUE(AudioEngine::openDevice());
        }
        AudioEngine::playBackgroundMusic(wav, true);
        EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
        AudioEngine::pauseBackgroundMusic();
        EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
        AudioEngine::resumeBackgroundMusic();
        EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
        AudioEngine::stopBackgroundMusic();
        // Pausing keeps the track for a later resume, while stopping gives it up, so this resume
        // must start nothing. It also leaves no music playing when the second pass begins.
        AudioEngine::resumeBackgroundMusic();
        EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    }
}

TEST_F(AudioTest, PlaysThroughAnOpenDeviceAndRefusesBrokenFiles) {
    ASSERT_TRUE(AudioEngine::openDevice());  // SDL_AUDIODRIVER=dummy in tests
    const std::string wav = writeWav("ding.wav");
    const int first = AudioEngine::playEffect(wav, false, 1, 0.5f, 0.8f);
    const int second = AudioEngine::playEffect(wav);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);

    const std::string broken = dataDir() + "broken.wav";
    // The text starts with the RIFF tag but has no valid WAV structure after it, so the file is
    // found and then fails while loading.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("RIFF not really a sound", broken));
    EXPECT_EQ(AudioEngine::playEffect(broken), -1);
    EXPECT_TRUE(logged("AudioEngine: cannot load"));
    AudioEngine::closeDevice();
    EXPECT_FALSE(AudioEngine::isDeviceOpen());
    // Two plays of ding.wav and the refused broken.wav make three; closing the device does not
    // clear the record.
    EXPECT_EQ(AudioEngine::effectsPlayed().size(), 3u);
}

}  // namespace

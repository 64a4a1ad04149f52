#pragma once

#include <string>
#include <vector>

namespace engine {

// Sound effects and background music. With an open sound device (the window
// host opens one) it plays through SDL_mixer; without one (headless, or no
// device would open) it is silent. Either way every call is recorded, in
// order, as one text line that tests and scripts can read:
//   "playEffect FILE loop=0 pitch=1 pan=0 gain=1", "setEffectsVolume 0",
//   "setBackgroundMusicVolume 80", "playBackgroundMusic FILE loop=1",
//   "stopBackgroundMusic", "pauseBackgroundMusic", "resumeBackgroundMusic".
// Volumes are 0..100 (clamped), 100 at start.
class AudioEngine {
public:
    // False (logged) when no device opens; the engine then stays silent.
    static bool openDevice();
    static bool isDeviceOpen();
    // Stops everything, frees the loaded sounds and closes the device.
    static void closeDevice();
    // closeDevice, volumes back to 100 and the record emptied (tests).
    static void reset();

    // Returns a sound id (> 0), or -1 when the file is missing or does not
    // play. Pitch is recorded but not applied: SDL_mixer cannot resample.
    static int playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                          float gain = 1);
    static void setEffectsVolume(float volume);
    static float getEffectsVolume();

    static void playBackgroundMusic(const std::string& file, bool loop = false);
    static void stopBackgroundMusic();
    // The host pauses the music while the app is in the background.
    static void pauseBackgroundMusic();
    // Continues paused music; nothing after a stop.
    static void resumeBackgroundMusic();
    static bool isBackgroundMusicPlaying();
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();

    static const std::vector<std::string>& history();
    // The files given to playEffect, in order.
    static std::vector<std::string> effectsPlayed();
};

}  // namespace engine

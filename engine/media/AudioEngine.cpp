#include "engine/media/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
enum class MusicState { NONE, PLAYING, PAUSED };

struct AudioState {
    bool open = false;
    float effectsVolume = 100;
    float musicVolume = 100;
    MusicState music = MusicState::NONE;
    int nextId = 1;
    std::map<std::string, Mix_Chunk*> chunks;
    Mix_Music* track = nullptr;
    std::vector<std::string> history;
};

AudioState& state() {
    static AudioState* audio = new AudioState();
    return *audio;
}

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

void record(const std::string& line) { state().history.push_back(line); }

int mixerVolume(float percent) { return static_cast<int>(std::lround(percent * MIX_MAX_VOLUME / 100.0f)); }

Mix_Chunk* chunkFor(const std::string& path) {
    auto found = state().chunks.find(path);
    if (found != state().chunks.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) Log::print("AudioEngine: cannot load %s: %s", path.c_str(), Mix_GetError());
    state().chunks[path] = chunk;
    return chunk;
}

void freeMusic() {
    if (!state().track) return;
    Mix_HaltMusic();
    Mix_FreeMusic(state().track);
    state().track = nullptr;
}

bool playOnDevice(const std::string& path, bool loop, float pan, float gain) {
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return false;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return false;
    Mix_Volume(channel, mixerVolume(state().effectsVolume * std::clamp(gain, 0.0f, 1.0f)));
    const float right = (std::clamp(pan, -1.0f, 1.0f) + 1) / 2;
    Mix_SetPanning(channel, static_cast<uint8_t>(255 * (1 - right)), static_cast<uint8_t>(255 * right));
    return true;
}
}  // namespace

bool AudioEngine::openDevice() {
    if (state().open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::print("AudioEngine: no sound device (%s); staying silent", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    Mix_AllocateChannels(16);
    state().open = true;
    Mix_VolumeMusic(mixerVolume(state().musicVolume));
    return true;
}

bool AudioEngine::isDeviceOpen() { return state().open; }

void AudioEngine::closeDevice() {
    AudioState& audio = state();
    if (!audio.open) return;
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& entry : audio.chunks) {
        if (entry.second) Mix_FreeChunk(entry.second);
    }
    audio.chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio.open = false;
}

void AudioEngine::reset() {
    closeDevice();
    AudioState& audio = state();
    audio.effectsVolume = 100;
    audio.musicVolume = 100;
    audio.music = MusicState::NONE;
    audio.history.clear();
}

int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    record("playEffect " + file + " loop=" + (loop ? "1" : "0") + " pitch=" + number(pitch) +
           " pan=" + number(pan) + " gain=" + number(gain));
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) {
        Log::print("AudioEngine: no sound file %s", file.c_str());
        return -1;
    }
    if (state().open && !playOnDevice(path, loop, pan, gain)) return -1;
    return state().nextId++;
}

void AudioEngine::setEffectsVolume(float volume) {
    state().effectsVolume = std::clamp(volume, 0.0f, 100.0f);
    record("setEffectsVolume " + number(state().effectsVolume));
    if (state().open) Mix_Volume(-1, mixerVolume(state().effectsVolume));
}

float AudioEngine::getEffectsVolume() { return state().effectsVolume; }

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    record("playBackgroundMusic " + file + " loop=" + (loop ? "1" : "0"));
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) {
        Log::print("AudioEngine: no music file %s", file.c_str());
        return;
    }
    state().music = MusicState::PLAYING;
    if (!state().open) return;
    freeMusic();
    state().track = Mix_LoadMUS(path.c_str());
    if (!state().track || Mix_PlayMusic(state().track, loop ? -1 : 1) != 0) {
        Log::print("AudioEngine: cannot play %s: %s", path.c_str(), Mix_GetError());
        state().music = MusicState::NONE;
    }
}

void AudioEngine::stopBackgroundMusic() {
    record("stopBackgroundMusic");
    state().music = MusicState::NONE;
    if (state().open) Mix_HaltMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    if (state().music != MusicState::PLAYING) return;
    state().music = MusicState::PAUSED;
    if (state().open) Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    if (state().music != MusicState::PAUSED) return;
    state().music = MusicState::PLAYING;
    if (state().open) Mix_ResumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() { return state().music == MusicState::PLAYING; }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    state().musicVolume = std::clamp(volume, 0.0f, 100.0f);
    record("setBackgroundMusicVolume " + number(state().musicVolume));
    if (state().open) Mix_VolumeMusic(mixerVolume(state().musicVolume));
}

float AudioEngine::getBackgroundMusicVolume() { return state().musicVolume; }

const std::vector<std::string>& AudioEngine::history() { return state().history; }

std::vector<std::string> AudioEngine::effectsPlayed() {
    std::vector<std::string> files;
    const std::string prefix = "playEffect ";
    for (const std::string& line : state().history) {
        if (line.rfind(prefix, 0) == 0)
            files.push_back(line.substr(prefix.size(), line.find(" loop=") - prefix.size()));
    }
    return files;
}

}  // namespace engine

#pragma once

// The round's sound effects; they play only while DataGameManager::isEffectOn is 1.
class RoundSounds {
public:
    static constexpr const char* kCountDown = "sound/count_down.mp3";
    static constexpr const char* kCorrect = "sound/correct.mp3";
    static constexpr const char* kWrong = "sound/wrong.mp3";
    static constexpr const char* kClaps = "sound/claps.mp3";

    // Plays once with pitch 1, pan 0 and gain 1 when effects are on.
    static void play(const char* file);
};

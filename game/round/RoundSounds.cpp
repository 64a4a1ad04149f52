/*
 * Plays one sound effect on request, reading the player's effect setting at each call.
 */
#include "game/round/RoundSounds.h"

#include "engine/media/AudioEngine.h"
#include "game/data/DataGameManager.h"

void RoundSounds::play(const char* file) {
    if (DataGameManager::getInstance()->isEffectOn == 1)
        engine::AudioEngine::playEffect(file, false, 1, 0, 1);
}

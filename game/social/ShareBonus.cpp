/*
 * Hands a successful share to the round on screen through the TimeBonusTarget interface.
 */
#include "game/social/ShareBonus.h"

#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "game/data/DataGameManager.h"
#include "game/social/TimeBonusTarget.h"

bool ShareBonus::give() {
    if (!DataGameManager::getInstance()->isPlaying) return false;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The cast gives null for a missing child or one that takes no bonus.
    auto* round = scene ? dynamic_cast<TimeBonusTarget*>(scene->getChildByTag(0)) : nullptr;
    return round && round->takeShareBonus();
}

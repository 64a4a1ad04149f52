#include "game/social/ShareBonus.h"

#include "engine/base/Director.h"
#include "game/data/DataGameManager.h"
#include "game/round/MainGame.h"

bool ShareBonus::give() {
    if (!DataGameManager::getInstance()->isPlaying) return false;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    auto* round = scene ? dynamic_cast<MainGame*>(scene->getChildByTag(0)) : nullptr;
    if (!round) return false;
    round->addTime(180);
    return false;
}

#include "game/social/ShareBonus.h"

#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "game/data/DataGameManager.h"
#include "game/round/MainGame.h"
#include "game/versus/GameOnline.h"

namespace {
constexpr int kVersusBonus = 60;
constexpr int kRoundBonus = 180;
}  // namespace

bool ShareBonus::give() {
    if (!DataGameManager::getInstance()->isPlaying) return false;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* layer = scene ? scene->getChildByTag(0) : nullptr;
    if (auto* versus = dynamic_cast<GameOnline*>(layer)) {
        versus->addTime(kVersusBonus);
        return true;
    }
    if (auto* round = dynamic_cast<MainGame*>(layer)) round->addTime(kRoundBonus);
    return false;
}

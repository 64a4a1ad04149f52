/*
 * Starts the notification round, with the review flag cleared before the layer is built.
 */
#include "game/round/GameNoti.h"

#include "engine/base/Scene.h"
#include "game/data/DataGameManager.h"

engine::Scene* GameNoti::createScene() {
    DataGameManager::getInstance()->isReview = false;
    return roundScene<GameNoti>();
}

GameNoti* GameNoti::create() { return engine::createAutoreleased<GameNoti>(); }

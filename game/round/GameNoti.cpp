#include "game/round/GameNoti.h"

#include "engine/base/Scene.h"
#include "game/data/DataGameManager.h"

engine::Scene* GameNoti::createScene() {
    DataGameManager::getInstance()->isReview = false;
    engine::Scene* scene = engine::Scene::create();
    GameNoti* layer = GameNoti::create();
    if (!layer) return scene;
    layer->setTag(0);
    layer->startGame();
    scene->addChild(layer);
    return scene;
}

GameNoti* GameNoti::create() { return engine::createAutoreleased<GameNoti>(); }

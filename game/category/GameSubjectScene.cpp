#include "game/category/GameSubjectScene.h"

#include "engine/base/Scene.h"
#include "engine/platform/Log.h"
#include "game/category/SubjectScene.h"
#include "game/data/DataGameManager.h"
#include "game/data/DataSubjectManager.h"
#include "game/data/SubjectTable.h"
#include "game/ui/Dialog.h"
#include "game/ui/SceneFade.h"

engine::Scene* GameSubjectScene::createScene() {
    DataGameManager::getInstance()->isReview = false;
    return roundScene<GameSubjectScene>();
}

GameSubjectScene* GameSubjectScene::create() { return engine::createAutoreleased<GameSubjectScene>(); }

void GameSubjectScene::onLoadResources() {
    const int id = DataSubjectManager::getInstance()->idSubject;
    if (id < 0 || id >= SubjectTable::kCount) {
        // Nothing is loaded; the round ends at the first slot never filled.
        engine::Log::print("category %d does not exist", id);
        return;
    }
    DataGameManager::getInstance()->loadQuestionFromSubject(
        SubjectTable::kEntries[static_cast<size_t>(id)].table);
}

void GameSubjectScene::onTick(float dt) {
    // Only a round that this very tick ends earns for the category: a wrong
    // answer, the fifteenth right answer or the clock. A confirmed stop has
    // already ended the round between ticks and adds nothing.
    const bool wasDecided = isRoundDecided();
    MainGame::onTick(dt);
    if (!wasDecided && isRoundDecided()) DataSubjectManager::getInstance()->updatePointOfSubject(moneyWon);
}

void GameSubjectScene::renderDialogThongbao() {
    resultDialog = makeStandardDialog(
        "OK",
        [this] {
            resultDialog->hide();
            SceneFade::replace(SubjectScene::createScene());
        },
        "Share", [this] { onShareResult(moneyWon); });
}

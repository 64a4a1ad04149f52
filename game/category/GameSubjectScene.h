#pragma once

#include "game/round/MainGame.h"

namespace engine {
class Scene;
}

// A classic round played on the fifteen questions of the chosen category. What
// a round ended by its own tick earns is also added to that category's score;
// the result's "OK" goes back to the category selection.
class GameSubjectScene : public MainGame {
public:
    [[nodiscard]] static engine::Scene* createScene();
    [[nodiscard]] static GameSubjectScene* create();
    [[nodiscard]] const char* getClassName() const override { return "GameSubjectScene"; }

    void onLoadResources() override;
    // All fifteen are loaded at the start; the classic round's later draws
    // from the level bank would put a level question into the category round.
    void loadQuestion() override {}
    void renderDialogThongbao() override;
    void onTick(float dt) override;
};

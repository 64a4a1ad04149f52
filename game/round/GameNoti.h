#pragma once

#include "game/round/MainGame.h"

namespace engine {
class Scene;
}

// The round of questions a push notification brought: a classic round that
// plays the question slots as the notification handler (and the link it
// started loading) filled them, and draws nothing from the level bank.
class GameNoti : public MainGame {
public:
    // Clears isReview, builds the round layer (tag 0), starts it and returns its scene.
    static engine::Scene* createScene();
    static GameNoti* create();
    const char* getClassName() const override { return "GameNoti"; }

    void onLoadResources() override {}
    void loadQuestion() override {}
};

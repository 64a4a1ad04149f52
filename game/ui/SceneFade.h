#pragma once

namespace engine {
class Scene;
}

// Every scene change of the game: a 0.5-second fade through (0, 255, 255).
class SceneFade {
public:
    static void replace(engine::Scene* scene);
};

#pragma once

#include "engine/base/Layer.h"
#include "engine/platform/RefPtr.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine

class MainGame;

// The prize ladder that slides in between questions, raises its highlight one
// rung after each right answer and then hands control back to the round. While
// it is on screen it swallows every touch.
class TimelineQuestionLayer : public engine::Layer {
public:
    static TimelineQuestionLayer* create();
    bool init() override;
    const char* getClassName() const override { return "TimelineQuestionLayer"; }

    void setMainGame(MainGame* game) { mainGame = game; }
    // Slides in and ends by calling the round's toShowQuesState().
    void show();
    void showHighlightQues();
    // Slides out; touches reach the round again at once.
    void hide();
    bool onBoardTouchBegan(engine::Touch* touch, engine::Event* event);

    engine::Sprite* highlight = nullptr;
    engine::Sprite* frame = nullptr;
    MainGame* mainGame = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;

    static constexpr float kSlide = 522;
    static constexpr float kRung = 54;
};

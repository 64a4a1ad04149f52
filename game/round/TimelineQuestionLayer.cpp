/*
 * Builds the ladder picture with its highlight and animates it in and out beside the round. show()
 * registers the touch listener, slides the layer in, lifts the highlight when a question has been
 * passed and ends by calling the round's toShowQuesState(); hide() undoes the slide and the
 * registration. The moves are relative, so every show() needs one matching hide(), or the layer
 * drifts by kSlide.
 */
#include "game/round/TimelineQuestionLayer.h"

#include "engine/base/CallFunc.h"
#include "engine/base/DelayTime.h"
#include "engine/base/Director.h"
#include "engine/base/EventListenerTouchOneByOne.h"
#include "engine/base/FadeOut.h"
#include "engine/base/FadeTo.h"
#include "engine/base/MoveBy.h"
#include "engine/base/Sequence.h"
#include "engine/base/Spawn.h"
#include "engine/media/Sprite.h"
#include "game/round/MainGame.h"

using engine::Vec2;

TimelineQuestionLayer* TimelineQuestionLayer::create() {
    return engine::createAutoreleased<TimelineQuestionLayer>();
}

bool TimelineQuestionLayer::init() {
    if (!Layer::init()) return false;
    frame = engine::Sprite::create("res/FrameTimelineQuestion.png");
    // An empty sprite stands in for a picture that fails to load, so the code below can use the
    // pointer unchecked.
    if (!frame) frame = engine::Sprite::create();
    frame->setPosition(0, 0);
    addChild(frame);
    highlight = engine::Sprite::create("res/highlight.png");
    if (!highlight) highlight = engine::Sprite::create();
    highlight->setPosition(261, 70);
    frame->addChild(highlight);
    if (engine::Sprite* ladder = engine::Sprite::create("res/TimelineQuestion.png")) {
        ladder->setPosition(261, 450);
        frame->addChild(ladder);
    }
    // Both levels must cascade: the fades run on this layer and reach the highlight and the ladder
    // only through the frame.
    setCascadeOpacityEnabled(true);
    frame->setCascadeOpacityEnabled(true);
    touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onBoardTouchBegan(touch, event);
    };
    return true;
}

bool TimelineQuestionLayer::onBoardTouchBegan(engine::Touch*, engine::Event*) { return true; }

void TimelineQuestionLayer::show() {
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        touchListener.get(), this);
    auto* slideIn = engine::Spawn::create(engine::MoveBy::create(0.8f, Vec2(kSlide, 0)),
                                          engine::FadeTo::create(1.0f, 255));
    MainGame* game = mainGame;
    auto* toQuestion = engine::CallFunc::create([game] {
        if (game) game->toShowQuesState();
    });
    // On question 1 no rung has been climbed, so the highlight stays put and the question comes
    // after 1 + 1 = 2 seconds. Later questions wait 1 + 1 + 1.5 = 3.5 seconds, which leaves room
    // for the 0.8-second climb.
    if (!mainGame || mainGame->questionNumber == 1) {
        runAction(engine::Sequence::create(slideIn, engine::DelayTime::create(1.0f), toQuestion));
        return;
    }
    runAction(engine::Sequence::create(slideIn, engine::DelayTime::create(1.0f),
                                       engine::CallFunc::create([this] { showHighlightQues(); }),
                                       engine::DelayTime::create(1.5f), toQuestion));
}

void TimelineQuestionLayer::showHighlightQues() {
    // Each call adds one rung to the current height: from 70 to 124, then 178.
    highlight->runAction(engine::MoveBy::create(0.8f, Vec2(0, kRung)));
}

void TimelineQuestionLayer::hide() {
    runAction(
        engine::Spawn::create(engine::MoveBy::create(0.8f, Vec2(-kSlide, 0)), engine::FadeOut::create(1.0f)));
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener.get());
}

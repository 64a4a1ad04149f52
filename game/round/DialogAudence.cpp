/*
 * Builds a dialog with four percentage bars and stands them upright when a result is shown. init
 * has to succeed before show, which uses the bars without checking them.
 */
#include "game/round/DialogAudence.h"

#include "engine/media/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/ui/LoadingBar.h"

DialogAudence* DialogAudence::create() { return engine::createAutoreleased<DialogAudence>(); }

bool DialogAudence::init() {
    // The same background in both themes.
    if (!initDialog("res/PopupAudienceBg.png")) return false;
    // The bars stand 132 apart, from 143 to 539.
    barA = makeBar(143);
    barB = makeBar(275);
    barC = makeBar(407);
    barD = makeBar(539);
    return true;
}

engine::LoadingBar* DialogAudence::makeBar(float x) {
    engine::LoadingBar* bar = engine::LoadingBar::create("res/barpercent.png", 0);
    bar->setPosition(x, 250);
    bar->setPercent(100);
    // The background has to exist by now, which is why init makes the bars only after initDialog
    // has succeeded.
    background->addChild(bar);
    return bar;
}

void DialogAudence::show(int a, int b, int c, int d) {
    open();
    barA->setPercent(static_cast<float>(a));
    barB->setPercent(static_cast<float>(b));
    barC->setPercent(static_cast<float>(c));
    barD->setPercent(static_cast<float>(d));
    engine::Log::print("%d & %d & %d & %d", a, b, c, d);
    // A quarter turn anticlockwise: the bars stand upright and fill upwards.
    for (engine::LoadingBar* bar : {barA, barB, barC, barD}) bar->setRotation(-90);
}

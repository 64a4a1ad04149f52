/*
 * Squeezes a node along one axis to cancel the stretch of the screen.
 */
#include "game/ui/KeepAspect.h"

#include "engine/base/Director.h"
#include "engine/base/Node.h"
#include "engine/base/View.h"

void KeepAspect::apply(engine::Node* node) {
    engine::View* view = engine::Director::getInstance()->getView();
    if (!node || !view || view->getFrameSize().height <= 0) return;
    const float design = engine::kDesignSize.width / engine::kDesignSize.height;
    const float frame = view->getFrameSize().width / view->getFrameSize().height;
    if (frame > design) {
        // A 1080 x 1440 frame is 0.75 against a design of 0.5625, so the x scale is multiplied by
        // 0.75; a second call would shrink it again.
        node->setScaleX(node->getScaleX() * design / frame);
    } else {
        node->setScaleY(node->getScaleY() * frame / design);
    }
}

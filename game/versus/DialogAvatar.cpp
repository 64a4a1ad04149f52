/*
 * Shows the avatar pictures on a board and reports the choice. init places one button per picture;
 * a tap reaches onAvatarChosen, which saves the number, hides the layer and calls the search layer
 * given by setFindCompetitor. Until that layer is set, a tap only saves and hides.
 */
#include "game/versus/DialogAvatar.h"

#include <cstdio>

#include "engine/base/Director.h"
#include "engine/media/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "game/data/StoreKeys.h"
#include "game/ui/KeepAspect.h"
#include "game/ui/Theme.h"

using TouchType = engine::Button::TouchEventType;

DialogAvatar* DialogAvatar::create() { return engine::createAutoreleased<DialogAvatar>(); }

bool DialogAvatar::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 170))) return false;
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    engine::Sprite* board = engine::Sprite::create(Theme::path("res/chonavatar.png"));
    if (!board) return true;
    board->setPosition(origin.x + size.width / 2, origin.y + size.height / 2);
    addChild(board);
    // Positions within the board: avatars 1 to 3 on the upper row, 4 to 6 on the lower. The loop
    // counts from 1 like the picture names, hence places[n - 1].
    const engine::Vec2 places[kAvatarCount] = {{157, 298}, {341, 298}, {525, 298},
                                               {157, 130}, {341, 130}, {525, 130}};
    for (int n = 1; n <= kAvatarCount; ++n) {
        char image[32];
        std::snprintf(image, sizeof image, "res/audience%d.png", n);
        engine::Button* button = engine::Button::create(image);
        button->setPosition(places[n - 1]);
        KeepAspect::apply(button);
        button->addTouchEventListener([this, n](engine::Ref*, TouchType type) {
            if (type == TouchType::ENDED) onAvatarChosen(n);
        });
        board->addChild(button);
    }
    return true;
}

void DialogAvatar::onAvatarChosen(int n) {
    // Stored before the hand-over, because showFindLayer reads the number back from UserDefault.
    engine::UserDefault::getInstance()->setIntegerForKey(StoreKeys::kAvatar, n);
    setVisible(false);
    if (findCompetitor) findCompetitor->showFindLayer();
}

#include "game/ui/StorageNotice.h"

#include <memory>

#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/media/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/StorageWatch.h"
#include "engine/ui/Label.h"
#include "game/ui/Dialog.h"
#include "game/ui/Theme.h"

namespace {
// Above every dialog a scene shows, so it is read first.
constexpr int kNoticeZ = 1000;
constexpr float kTextSize = 30;
constexpr float kTextWidth = 560;
}  // namespace

void StorageNotice::install() {
    auto told = std::make_shared<bool>(false);
    engine::StorageWatch::setHandler([told](const std::string& what) {
        if (*told) return;
        *told = true;
        engine::Log::print("storage full: the player is told (%s)", what.c_str());
        // Not inside the write: the scene that wrote may be building itself.
        engine::MainThreadQueue::getInstance().post(show);
    });
}

void StorageNotice::show() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    Dialog* dialog = Dialog::create(Theme::path("res/thongbao.png").c_str());
    if (!dialog) return;
    dialog->createBtnOneRenderer("OK", [dialog] {
        dialog->hide();
        dialog->removeFromParent();
    }, 1.2f, 80, 30);
    // The message is longer than the dialogs' usual one-liners: smaller and
    // wider, between the board's badge and its button.
    engine::Label* text = dialog->getContentLabel();
    text->setFontSize(kTextSize);
    text->setMaxLineWidth(kTextWidth);
    const engine::Size board = dialog->getBoard()->getContentSize();
    text->setPosition(board.width * 0.5f, board.height * 0.6f);
    dialog->setContentText(kText);
    scene->addChild(dialog, kNoticeZ);
    dialog->show();
}

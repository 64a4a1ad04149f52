// The dialog family: touch blocking, buttons, close buttons and themes.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/DataGameManager.h"
#include "game/ui/Dialog.h"
#include "game/ui/DialogMessage.h"
#include "tests/support/GameTest.h"

using engine::Button;
using engine::Director;

namespace {

class DialogTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = engine::Scene::create();
        Director::getInstance()->runWithScene(scene);
        // A full-screen button beneath every dialog, counting what reaches it.
        under = Button::create("res/background.png");
        under->setPosition(360, 640);
        under->addTouchEventListener([this](engine::Ref*, Button::TouchEventType type) {
            if (type == Button::TouchEventType::ENDED) ++reached;
        });
        scene->addChild(under);
    }

    Dialog* standardDialog(int* first, int* second) {
        Dialog* dialog = Dialog::create("res/thongbao.png");
        dialog->createBtnOneRenderer(
            "Yes", [first] { ++*first; }, 1.2f, 80, 30);
        dialog->createBtnTwoRenderer(
            "No", [second] { ++*second; }, 1.2f, 80, 30);
        dialog->setVisible(false);
        scene->addChild(dialog, 1);
        return dialog;
    }

    engine::Scene* scene = nullptr;
    Button* under = nullptr;
    int reached = 0;
};

TEST_F(DialogTest, ShownDialogBlocksTouchesToTheSceneAndHiddenOneDoesNot) {
    int yes = 0, no = 0;
    Dialog* dialog = standardDialog(&yes, &no);
    tap(100, 100);
    EXPECT_EQ(reached, 1);
    dialog->show();
    tap(100, 100);
    tap(360, 1200);
    EXPECT_EQ(reached, 1);
    dialog->hide();
    tap(100, 100);
    EXPECT_EQ(reached, 2);
}

TEST_F(DialogTest, ButtonsRunTheirCallbacksAndSitOnOneRow) {
    int yes = 0, no = 0;
    Dialog* dialog = standardDialog(&yes, &no);
    dialog->show();
    const float width = dialog->getBoard()->getContentSize().width;
    EXPECT_FLOAT_EQ(dialog->getBtnOne()->getPositionX(), width * 0.3f);
    EXPECT_FLOAT_EQ(dialog->getBtnTwo()->getPositionX(), width * 0.7f);
    EXPECT_FLOAT_EQ(dialog->getBtnOne()->getPositionY(), 80);
    EXPECT_FLOAT_EQ(dialog->getBtnOne()->getScale(), 1.2f);
    EXPECT_EQ(dialog->getBtnOne()->getTitleText(), "Yes");
    tapNode(dialog->getBtnOne());
    tapNode(dialog->getBtnTwo());
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(reached, 0);
    EXPECT_TRUE(dialog->isShown());  // autoHide is off
}

TEST_F(DialogTest, SecondButtonsHeightDecidesTheRow) {
    int a = 0, b = 0;
    Dialog* dialog = Dialog::create("res/thongbao.png");
    dialog->createBtnOneRenderer(
        "A", [&a] { ++a; }, 1, 40, 20);
    dialog->createBtnTwoRenderer(
        "B", [&b] { ++b; }, 1, 120, 20);
    EXPECT_FLOAT_EQ(dialog->getBtnOne()->getPositionY(), 120);
    EXPECT_FLOAT_EQ(dialog->getBtnTwo()->getPositionY(), 120);
}

TEST_F(DialogTest, AutoHideHidesAfterTheCallback) {
    int yes = 0, no = 0;
    Dialog* dialog = standardDialog(&yes, &no);
    dialog->setAutoHide(true);
    dialog->show();
    tapNode(dialog->getBtnOne());
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(dialog->isShown());
}

TEST_F(DialogTest, CloseButtonHidesADialogEvenWithoutAutoHide) {
    int yes = 0, no = 0;
    Dialog* dialog = standardDialog(&yes, &no);
    dialog->createBtnX();
    dialog->show();
    tapNode(dialog->getBtnX());
    EXPECT_FALSE(dialog->isShown());
    EXPECT_EQ(dialog->getParent(), scene);
    dialog->show();
    EXPECT_TRUE(dialog->isShown());
}

TEST_F(DialogTest, ClosingAMessageRemovesItAndClearsTheShowingEvent) {
    DataGameManager::getInstance()->currentEvent = std::make_unique<Events>();
    DataGameManager::getInstance()->currentEvent->isShowing = true;
    DialogMessage* message = DialogMessage::create("res/promoly/vertical_frame.png");
    scene->addChild(message, 10);
    message->show();
    tap(100, 100);
    EXPECT_EQ(reached, 0);
    ASSERT_NE(message->getBtnX(), nullptr);
    EXPECT_EQ(message->getBtnX()->getLocalZOrder(), 1);
    tapNode(message->getBtnX());
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_FALSE(DataGameManager::getInstance()->currentEvent->isShowing);
    frames(1);
    tap(100, 100);
    EXPECT_EQ(reached, 1);
}

TEST_F(DialogTest, ButtonsMadeAfterTheThemeChangeUseItsPictures) {
    int yes = 0, no = 0;
    Dialog* before = standardDialog(&yes, &no);
    DataGameManager::getInstance()->idTheme = 1;
    Dialog* after = standardDialog(&yes, &no);
    EXPECT_EQ(before->getBtnOne()->describeImage(), "res/framebutton.png");
    EXPECT_EQ(after->getBtnOne()->describeImage(), "res/Theme_Christmast/framebutton.png");
    after->show();
    down(after->getBtnTwo()->convertToWorldSpace(engine::Vec2(10, 10)).x,
         after->getBtnTwo()->convertToWorldSpace(engine::Vec2(10, 10)).y);
    EXPECT_EQ(after->getBtnTwo()->describeImage(), "res/Theme_Christmast/framebutton_click.png");
    cancel();
}

TEST_F(DialogTest, ALongButtonTitleKeepsClearOfTheGoldFrameInBothThemes) {
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        DataGameManager::getInstance()->idTheme = theme;
        Dialog* dialog = Dialog::create("res/thongbao.png");
        dialog->createBtnOneRenderer(
            "Make Money", [] {}, 1.2f, 80, 30);
        dialog->createBtnTwoRenderer(
            "Exit", [] {}, 1.2f, 80, 30);
        scene->addChild(dialog, 1);
        for (Button* button : {dialog->getBtnOne(), dialog->getBtnTwo()}) {
            SCOPED_TRACE(button->getTitleText());
            engine::Label* title = button->getTitleLabel();
            // In the button's own units: the frame's gold edge is about 10 wide.
            const float left = title->getPositionX() - title->getContentSize().width / 2;
            const float right = title->getPositionX() + title->getContentSize().width / 2;
            EXPECT_GE(left, 20);
            EXPECT_LE(right, button->getContentSize().width - 20);
        }
        EXPECT_LT(dialog->getBtnOne()->getTitleLabel()->getDrawnFontSize(), 30);
        EXPECT_EQ(dialog->getBtnTwo()->getTitleLabel()->getDrawnFontSize(), 30);
    }
}

TEST_F(DialogTest, ContentLabelSitsTwoHundredBelowTheBoardTop) {
    int yes = 0, no = 0;
    Dialog* dialog = standardDialog(&yes, &no);
    dialog->setContentText("Goodluck to you!");
    const engine::Size board = dialog->getBoard()->getContentSize();
    EXPECT_EQ(dialog->getContentLabel()->getPosition(), engine::Vec2(board.width * 0.5f, board.height - 200));
    EXPECT_EQ(dialog->getContentLabel()->getString(), "Goodluck to you!");
    EXPECT_FLOAT_EQ(dialog->getContentLabel()->getMaxLineWidth(), 400);
}

}  // namespace

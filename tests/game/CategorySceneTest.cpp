// The category selection and its performance table.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/base/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "game/app/HelloWorld.h"
#include "game/category/DialogPerformance.h"
#include "game/category/GameSubjectScene.h"
#include "game/category/RowPerformance.h"
#include "game/category/SubjectScene.h"
#include "game/data/DataGameManager.h"
#include "game/data/DataSubjectManager.h"
#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "tests/support/GameTest.h"

using engine::Button;

namespace {

class CategorySceneTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // An interstitial panel would cover the menu and take the taps.
        plugins::Plugins::desktop().adMob().setAvailability("none");
    }

    // Launches the game and opens the selection from the menu's button.
    SubjectScene* openFromMenu() {
        launch();
        HelloWorld* menu = runningLayer<HelloWorld>();
        if (!menu) return nullptr;
        tapNode(menu->btnCategory);
        settle();
        return runningLayer<SubjectScene>();
    }

    Button* subjectButton(SubjectScene* scene, int tag) const {
        for (Button* button : scene->listBtnSubject) {
            if (button->getTag() == tag) return button;
        }
        return nullptr;
    }

    // The enabled state of the buttons, in the order they were created.
    static std::array<bool, 6> enabled(const SubjectScene* scene) {
        std::array<bool, 6> out{};
        for (size_t i = 0; i < out.size(); ++i) out[i] = scene->listBtnSubject[i]->isEnabled();
        return out;
    }

    static DataSubjectManager* subjects() { return DataSubjectManager::getInstance(); }
};

TEST_F(CategorySceneTest, TheBoardShowsTheSixCategoriesInTheirOrder) {
    SubjectScene* scene = openFromMenu();
    ASSERT_NE(scene, nullptr);
    const int tags[] = {0, 1, 2, 3, 5, 4};
    const char* images[] = {"geo", "sci", "his", "ent", "spo", "nat"};
    ASSERT_EQ(scene->listBtnSubject.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(scene->listBtnSubject[i]->getTag(), tags[i]);
        EXPECT_EQ(scene->listBtnSubject[i]->describeImage(),
                  std::string("res/subject/btn_") + images[i] + ".png");
    }
    EXPECT_EQ(enabled(scene), (std::array<bool, 6>{true, true, true, true, true, true}));
    EXPECT_NE(find([](const engine::Node* node) { return node->describeText() == "Choose a Cateory"; }),
              nullptr);
}

TEST_F(CategorySceneTest, ChoosingACategoryDisablesOnlyItsButton) {
    SubjectScene* scene = openFromMenu();
    ASSERT_NE(scene, nullptr);
    tapNode(subjectButton(scene, 5));  // Sport
    EXPECT_EQ(subjects()->idSubject, 5);
    EXPECT_EQ(enabled(scene), (std::array<bool, 6>{true, true, true, true, false, true}));
    EXPECT_EQ(subjectButton(scene, 5)->describeImage(), "res/subject/btnclick_spo.png");
    tapNode(subjectButton(scene, 4));  // Nature
    EXPECT_EQ(subjects()->idSubject, 4);
    EXPECT_EQ(enabled(scene), (std::array<bool, 6>{true, true, true, true, true, false}));
    // The chosen button takes no touch: another tap there changes nothing.
    tapNode(subjectButton(scene, 4));
    EXPECT_EQ(subjects()->idSubject, 4);
    EXPECT_EQ(enabled(scene), (std::array<bool, 6>{true, true, true, true, true, false}));
}

TEST_F(CategorySceneTest, StartRightAfterLaunchPlaysGeographyAndTheChoiceOutlivesTheScreen) {
    SubjectScene* scene = openFromMenu();
    ASSERT_NE(scene, nullptr);
    tapNode(find([](const engine::Node* node) { return node->describeImage() == "res/batdau.png"; }));
    settle();
    GameSubjectScene* round = runningLayer<GameSubjectScene>();
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(DataGameManager::getInstance()->getQuestion(1)->getQuestion().rfind("geoques Q", 0), 0u);

    // Back at the selection no button shows as chosen, but the choice holds.
    subjects()->idSubject = 3;
    engine::Director::getInstance()->replaceScene(SubjectScene::createScene());
    frames(1);
    scene = runningLayer<SubjectScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(enabled(scene), (std::array<bool, 6>{true, true, true, true, true, true}));
    EXPECT_EQ(subjects()->idSubject, 3);
}

TEST_F(CategorySceneTest, BackReturnsToTheMenu) {
    SubjectScene* scene = openFromMenu();
    ASSERT_NE(scene, nullptr);
    tap(50, 1230);
    settle();
    EXPECT_NE(runningLayer<HelloWorld>(), nullptr);
}

TEST_F(CategorySceneTest, ThePerformanceTableShowsEveryScoreOnOneScale) {
    struct Case {
        const char* name;
        std::array<int, 6> points;  // by category index
        int scale;
        std::array<const char*, 6> texts;  // the rows' labels, by category index
    };
    const Case cases[] = {
        {"all zero", {0, 0, 0, 0, 0, 0}, 10000, {"0", "0", "0", "0", "0", "0"}},
        {"largest 10000", {10000, 0, 0, 0, 0, 0}, 10000, {"10,000", "0", "0", "0", "0", "0"}},
        {"largest 12000", {0, 12000, 3000, 0, 0, 0}, 50000, {"0", "12,000", "3,000", "0", "0", "0"}},
        {"largest 150000", {0, 0, 0, 150000, 0, 0}, 150000, {"0", "0", "0", "150K", "0", "0"}},
        {"largest 500000", {0, 0, 0, 0, 500000, 1}, 500000, {"0", "0", "0", "0", "500K", "1"}},
        {"largest 600000", {0, 0, 0, 0, 1200, 600000}, 600000, {"0", "0", "0", "0", "1,200", "600K"}},
    };
    SubjectScene* scene = openFromMenu();
    ASSERT_NE(scene, nullptr);
    DialogPerformance* dialog = scene->dialogPerformance;
    EXPECT_FALSE(dialog->isVisible());
    // Rows in screen order, with the category each shows.
    const std::pair<RowPerformance*, int> rows[] = {{dialog->rowGeo, 0}, {dialog->rowSci, 1},
                                                    {dialog->rowHis, 2}, {dialog->rowEnt, 3},
                                                    {dialog->rowSpo, 5}, {dialog->rowNat, 4}};
    for (size_t i = 1; i < 6; ++i)
        EXPECT_LT(rows[i].first->getPositionY(), rows[i - 1].first->getPositionY());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t i = 0; i < 6; ++i) subjects()->pointOfSubject[i] = c.points[i];
        EXPECT_EQ(dialog->calculateMax(), c.scale);
        tap(360, 330);  // the performance button
        ASSERT_TRUE(dialog->isShown());
        for (const auto& [row, category] : rows) {
            const int value = c.points[static_cast<size_t>(category)];
            EXPECT_FLOAT_EQ(row->barPercent->getPercent(), static_cast<float>(value * 100.0 / c.scale));
            EXPECT_EQ(row->labelPoint->getString(), c.texts[static_cast<size_t>(category)]);
        }
        tapNode(dialog->getBtnX());
        EXPECT_FALSE(dialog->isShown());
    }
}

TEST_F(CategorySceneTest, ScoresAreWrittenShort) {
    struct Case {
        int value;
        const char* text;
    };
    const Case cases[] = {{0, "0"},           {999, "999"},     {1000, "1,000"}, {100999, "100,999"},
                          {101000, "101K"},   {999999, "999K"}, {1000000, "1M"}, {2500000, "2M"},
                          {999999999, "999M"}};
    RowPerformance* row = RowPerformance::create("res/subject/btn_geo.png");
    ASSERT_NE(row, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        row->setPerformance(c.value, 150000);
        EXPECT_EQ(row->labelPoint->getString(), c.text);
        // Clear of the bar's end, whatever the text's length.
        EXPECT_GE(row->labelPoint->getBoundingBox().getMinX(), row->barPercent->getBoundingBox().getMaxX());
        EXPECT_LE(row->labelPoint->getBoundingBox().getMaxX(), row->getContentSize().width);
    }
    row->setPerformance(0, 150000);
    EXPECT_EQ(row->barPercent->getPercent(), 0);
}

}  // namespace

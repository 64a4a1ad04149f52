#include "game/category/SubjectScene.h"

#include <functional>

#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/HelloWorld.h"
#include "game/category/DialogPerformance.h"
#include "game/category/GameSubjectScene.h"
#include "game/data/DataSubjectManager.h"
#include "game/data/SubjectTable.h"
#include "game/ui/SceneFade.h"
#include "game/ui/Theme.h"

using engine::Button;
using engine::Vec2;

namespace {
// The category buttons' pictures by category index.
constexpr const char* kButtonKeys[SubjectTable::kCount] = {"geo", "sci", "his", "ent", "nat", "spo"};

Vec2 centre() {
    engine::Director* director = engine::Director::getInstance();
    return director->getVisibleOrigin() +
           Vec2(director->getVisibleSize().width * 0.5f, director->getVisibleSize().height * 0.5f);
}

float top() {
    engine::Director* director = engine::Director::getInstance();
    return director->getVisibleOrigin().y + director->getVisibleSize().height;
}

// Runs `action` when a touch on the button ends on it.
void onEnded(Button* button, const std::function<void()>& action) {
    button->addTouchEventListener([action](engine::Ref*, Button::TouchEventType type) {
        if (type == Button::TouchEventType::ENDED) action();
    });
}
}  // namespace

engine::Scene* SubjectScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    SubjectScene* layer = SubjectScene::create();
    layer->setTag(0);
    scene->addChild(layer);
    return scene;
}

SubjectScene* SubjectScene::create() { return engine::createAutoreleased<SubjectScene>(); }

bool SubjectScene::init() {
    if (!Layer::init()) return false;
    if (engine::Sprite* background = engine::Sprite::create(Theme::path("res/background.png"))) {
        background->setPosition(centre());
        addChild(background, 0);
    }
    renderSubjectBoard(0, 1.0f);
    addBackButton();
    addStartAndPerformance();
    dialogPerformance = DialogPerformance::create("res/subject/info_board.png");
    dialogPerformance->setVisible(false);
    addChild(dialogPerformance, 1);
    return true;
}

void SubjectScene::renderSubjectBoard(int, float scaleY) {
    boardSubject = engine::Sprite::create("res/subject/intro_board.png");
    if (!boardSubject) boardSubject = engine::Sprite::create();
    boardSubject->setAnchorPoint(Vec2(0.5f, 1));
    boardSubject->setPosition(centre().x, top() - 100);
    boardSubject->setScaleY(scaleY);
    addChild(boardSubject);
    const engine::Size board = boardSubject->getContentSize();
    engine::Label* title = engine::Label::createWithTTF("Choose a Cateory", "fonts/TCCB.TTF", 50);
    title->setAlignment(engine::TextHAlignment::CENTER);
    title->setDimensions(400, 0);
    title->setLineSpacing(15);
    title->setAnchorPoint(Vec2(0.5f, 0.5f));
    title->setPosition(board.width * 0.5f, board.height - 80);
    boardSubject->addChild(title);
    // Two rows of three: Geography, Science, History; Entertainment, Sport, Nature.
    addSubjectButton(0, 1, 4);
    addSubjectButton(1, 3, 4);
    addSubjectButton(2, 5, 4);
    addSubjectButton(3, 1, 2);
    addSubjectButton(5, 3, 2);
    addSubjectButton(4, 5, 2);
}

void SubjectScene::addSubjectButton(int index, int column, int row) {
    const std::string key = kButtonKeys[index];
    const std::string chosen = "res/subject/btnclick_" + key + ".png";
    Button* button = Button::create("res/subject/btn_" + key + ".png", chosen, chosen);
    const engine::Size board = boardSubject->getContentSize();
    button->setPosition(board.width / 6 * static_cast<float>(column),
                        board.height / 6 * static_cast<float>(row) - 30);
    button->setTag(index);
    onEnded(button, [this, index] { chooseSubject(index); });
    boardSubject->addChild(button);
    listBtnSubject.push_back(button);
}

void SubjectScene::chooseSubject(int index) {
    for (Button* button : listBtnSubject) button->setEnabled(button->getTag() != index);
    DataSubjectManager::getInstance()->idSubject = index;
}

void SubjectScene::addBackButton() {
    Button* back = Button::create("res/out_normal.png");
    back->setPosition(50, 1230);
    onEnded(back, [] { SceneFade::replace(HelloWorld::createScene(true)); });
    addChild(back);
}

void SubjectScene::addStartAndPerformance() {
    Button* start = Button::create(Theme::path("res/batdau.png"), Theme::path("res/batdau_click.png"));
    const float boardHeight = boardSubject->getContentSize().height * boardSubject->getScaleY();
    start->setPosition(centre().x, boardSubject->getPositionY() - boardHeight - 100);
    onEnded(start, [] { SceneFade::replace(GameSubjectScene::createScene()); });
    addChild(start);
    Button* performance =
        Button::create(Theme::path("res/btn_performance.png"), Theme::path("res/btn_click_performance.png"));
    performance->setPosition(centre().x, start->getPositionY() - start->getContentSize().height - 20);
    onEnded(performance, [this] { dialogPerformance->show(); });
    addChild(performance);
}

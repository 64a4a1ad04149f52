#include "game/app/HelloWorld.h"

#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/base/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/StoreKeys.h"
#include "game/promo/AdPlacements.h"
#include "game/promo/Promoly.h"
#include "game/ui/KeepAspect.h"
#include "game/ui/MoneyText.h"
#include "game/ui/Theme.h"

using engine::Button;
using engine::Director;
using engine::UserDefault;
using engine::Vec2;

namespace {
Vec2 centre() {
    Director* director = Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    return Vec2(visible.width * 0.5f + origin.x, visible.height * 0.5f + origin.y);
}

Button* themedButton(const char* normal, const char* pressed, const Vec2& position) {
    Button* button = Button::create(Theme::path(normal), pressed ? Theme::path(pressed) : "");
    button->setPosition(position);
    return button;
}
}  // namespace

engine::Scene* HelloWorld::createScene(bool isBack) {
    engine::Scene* scene = engine::Scene::create();
    HelloWorld* layer = HelloWorld::create();
    layer->setTag(0);
    scene->addChild(layer);
    applyPromotionRule(layer, isBack);
    return scene;
}

void HelloWorld::applyPromotionRule(HelloWorld*, bool isBack) {
    UserDefault* store = UserDefault::getInstance();
    const int opened = store->getIntegerForKey(StoreKeys::kCountOpen, 0);
    store->setIntegerForKey(StoreKeys::kCountOpen, opened + 1);
    const bool rated = store->getBoolForKey(StoreKeys::kRated, false);
    Promoly::GI()->showAdmob(isBack && !rated ? 10 : 9, true);
}

HelloWorld* HelloWorld::create() { return engine::createAutoreleased<HelloWorld>(); }

bool HelloWorld::init() {
    if (!Layer::init()) return false;
    Promoly::GI()->hideAdmob(AdPlacements::kBanner);
    addBackground();
    addMoney();
    addMainButtons();
    return true;
}

void HelloWorld::addBackground() {
    engine::Sprite* background = engine::Sprite::create(Theme::path("res/background.png"));
    if (background) {
        background->setPosition(centre());
        addChild(background);
    }
}

void HelloWorld::addMoney() {
    if (engine::Sprite* icon = engine::Sprite::create("res/moneyicon.png")) {
        icon->setPosition(260, 1180);
        addChild(icon);
    }
    money = UserDefault::getInstance()->getIntegerForKey(StoreKeys::kScore, 0);
    moneyLabel = engine::Label::createWithTTF("MONEY: " + MoneyText::format(money), "fonts/TCCB.TTF", 30);
    moneyLabel->setAlignment(engine::TextHAlignment::CENTER);
    moneyLabel->setAnchorPoint(Vec2(0, 0.5f));
    moneyLabel->setPosition(290, 1180);
    addChild(moneyLabel, 2);
    if (engine::Sprite* badge = engine::Sprite::create(Theme::path("res/huyhieu.png"))) {
        KeepAspect::apply(badge);
        badge->setPosition(centre().x, 946);
        addChild(badge);
    }
}

void HelloWorld::addMainButtons() {
    const Vec2 c = centre();
    btnStart = themedButton("res/batdau.png", "res/batdau_click.png", Vec2(c.x, c.y + 20));
    btnRank = themedButton("res/xephang.png", "res/xephang_click.png", Vec2(c.x, c.y - 260));
    btnArena = themedButton("res/dautruong.png", "res/dautruong_click.png", Vec2(c.x, c.y - 120));
    btnCategory = themedButton("res/btn_category.png", "res/btn_category_click.png", Vec2(c.x, c.y - 400));
    for (Button* button : {btnStart, btnRank, btnArena, btnCategory}) addChild(button);
}

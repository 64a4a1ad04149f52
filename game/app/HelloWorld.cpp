#include "game/app/HelloWorld.h"

#include <cstdlib>
#include <string>

#include "engine/base/Director.h"
#include "engine/base/RepeatForever.h"
#include "engine/base/ScaleTo.h"
#include "engine/base/Scene.h"
#include "engine/base/Sequence.h"
#include "engine/media/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/bridge/MakerLinks.h"
#include "game/bridge/NativeAdapter.h"
#include "game/category/SubjectScene.h"
#include "game/data/DataGameManager.h"
#include "game/data/StoreKeys.h"
#include "game/promo/AdPlacements.h"
#include "game/promo/Promoly.h"
#include "game/round/MainGame.h"
#include "game/social/Leaderboard.h"
#include "game/social/TBPlayListener.h"
#include "game/social/TBShareListener.h"
#include "game/ui/DialogMessage.h"
#include "game/ui/DialogSetting.h"
#include "game/ui/KeepAspect.h"
#include "game/ui/MoneyText.h"
#include "game/ui/SceneFade.h"
#include "game/ui/Theme.h"
#include "game/versus/FindCompetitor.h"
#include "plugins/Plugins.h"
#include "plugins/analytics/AnalyticsPlugin.h"
#include "plugins/gameservices/GameServicesPlugin.h"

using engine::Button;
using engine::Director;
using engine::UserDefault;
using engine::Vec2;

namespace {
constexpr int kRoundsBeforeRatePrompt = 5;
constexpr int kPromotionZ = 10;
constexpr int kCountAfterHouseAd = -100;
constexpr const char* kItemIdKey = "item_id";
// The money label's z-order, and that of every dialog the menu shows: a
// dialog added after the label at the same level draws its dimmed layer
// over it, so the whole menu is dimmed alike.
constexpr int kMoneyZOrder = 2;
constexpr int kDialogZOrder = kMoneyZOrder;

Vec2 centre() {
    Director* director = Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    return Vec2(visible.width * 0.5f + origin.x, visible.height * 0.5f + origin.y);
}

Vec2 bottomRow(float x) { return Vec2(x, centre().y - 540); }
Vec2 webViewRow(float x) { return Vec2(x, centre().y - 590); }

Button* themedButton(const char* normal, const char* pressed, const Vec2& position) {
    Button* button = Button::create(Theme::path(normal), pressed ? Theme::path(pressed) : "");
    button->setPosition(position);
    return button;
}

// Runs `action` when a touch on the button ends on it; other phases are ignored.
void onEnded(Button* button, const std::function<void()>& action) {
    button->addTouchEventListener([action](engine::Ref*, Button::TouchEventType type) {
        if (type == Button::TouchEventType::ENDED) action();
    });
}

void logItemEvent(const char* name, const std::string& itemId) {
    plugins::Plugins::analytics().logEvent(name, {{kItemIdKey, itemId}});
}

// Grows to 1.2 times and back in 0.8 s each, for ever, around the scale the
// node has now (which may carry the aspect correction).
void pulse(engine::Node* node) {
    const float sx = node->getScaleX();
    const float sy = node->getScaleY();
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.8f, sx * 1.2f, sy * 1.2f), engine::ScaleTo::create(0.8f, sx, sy))));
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

const std::vector<const char*>& HelloWorld::picturesAtStart() {
    static const std::vector<const char*> pictures = {
        "res/background.png",
        "res/moneyicon.png",
        "res/huyhieu.png",
        "res/batdau.png",
        "res/batdau_click.png",
        "res/xephang.png",
        "res/xephang_click.png",
        "res/dautruong.png",
        "res/dautruong_click.png",
        "res/btn_category.png",
        "res/btn_category_click.png",
        "res/mystery_box.png",
        "res/moregame.png",
        "res/setting.png",
        "res/setting_click.png",
        "res/share.png",
        "res/thongbao.png",
        "res/setting_dialog.png",
        "res/audience1.png",
        "res/audience2.png",
    };
    return pictures;
}

bool HelloWorld::isRatePromptDue(bool isBack) {
    UserDefault* store = UserDefault::getInstance();
    return isBack && !store->getBoolForKey(StoreKeys::kRated, false) &&
           !store->getBoolForKey(StoreKeys::kRatePromptShown, false) &&
           store->getIntegerForKey(StoreKeys::kFinishedRounds, 0) >= kRoundsBeforeRatePrompt;
}

void HelloWorld::applyPromotionRule(HelloWorld* layer, bool isBack) {
    UserDefault* store = UserDefault::getInstance();
    const int opened = store->getIntegerForKey(StoreKeys::kCountOpen, 0);
    store->setIntegerForKey(StoreKeys::kCountOpen, opened + 1);
    const int showAd = DataGameManager::getInstance()->getShowAd();
    if (showAd != 0 && (showAd == 10 || opened > 3 || std::rand() % 10 < showAd)) {
        layer->showPromotion();
        return;
    }
    if (isRatePromptDue(isBack)) {
        store->setBoolForKey(StoreKeys::kRatePromptShown, true);
        layer->showRatePrompt();
        return;
    }
    const bool rated = store->getBoolForKey(StoreKeys::kRated, false);
    Promoly::GI()->showAdmob(isBack && !rated ? 10 : 9, true);
}

// The current event's banner while it runs, else the house ad. The event's
// banner is downloaded on its first turn and shown on a later one.
void HelloWorld::showPromotion() {
    DataGameManager* data = DataGameManager::getInstance();
    Promoly* promoly = Promoly::GI();
    const Events* event = data->currentEvent.get();
    if (!event || data->getIdEvent() == 0 || event->getIdEvent() == 0 || event->getStateEvent() == 2) {
        if (DialogMessage* dialog = promoly->showPromoly()) addChild(dialog, kPromotionZ);
        // The counter condition then needs 104 more builds before it holds again.
        UserDefault::getInstance()->setIntegerForKey(StoreKeys::kCountOpen, kCountAfterHouseAd);
        return;
    }
    const std::string name = Promoly::eventPictureName(event->getIdEvent());
    const std::string banner = Promoly::picturePath(name);
    promoly->setPathImageEvent(banner);
    if (!engine::FileUtils::getInstance()->isFileExist(banner)) {
        promoly->onDownloadImagePromoly(event->getLinkBanner(), name);
        return;
    }
    promoly->setIsLoadFinish(true);
    if (DialogMessage* dialog = promoly->showEvents()) addChild(dialog, kPromotionZ);
}

HelloWorld* HelloWorld::create() { return engine::createAutoreleased<HelloWorld>(); }

bool HelloWorld::init() {
    if (!Layer::init()) return false;
    Promoly::GI()->hideAdmob(AdPlacements::kBanner);
    addBackground();
    addMoney();
    addMainButtons();
    addBottomRow();
    addDialogs();
    attachHandlers();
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
    addChild(moneyLabel, kMoneyZOrder);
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

void HelloWorld::addBottomRow() {
    btnMysteryBox = themedButton("res/mystery_box.png", nullptr, bottomRow(110));
    btnMoreGame = themedButton("res/moregame.png", nullptr, bottomRow(280));
    btnSetting = themedButton("res/setting.png", "res/setting_click.png", bottomRow(450));
    btnShare = themedButton("res/share.png", nullptr, bottomRow(615));
    for (Button* button : {btnMysteryBox, btnMoreGame, btnSetting, btnShare}) {
        KeepAspect::apply(button);
        addChild(button);
    }
    pulse(btnMysteryBox);
}

void HelloWorld::addDialogs() {
    dialogRate = Dialog::create(Theme::path("res/thongbao.png").c_str());
    dialogRate->createBtnOneRenderer(
        "RATE",
        [this] {
            engine::Log::print("rate now");
            dialogRate->hide();
            NativeAdapter::rate();
            Director::getInstance()->resume();
            UserDefault::getInstance()->setBoolForKey(StoreKeys::kRated, true);
        },
        1.0f, 80, 20);
    dialogRate->createBtnTwoRenderer(
        "NO",
        [this] {
            dialogRate->hide();
            Director::getInstance()->resume();
        },
        1.0f, 80, 20);
    dialogRate->setContentText("Please rate and review for game! Thank you!");

    // create already gives the settings dialog its close button.
    dialogSetting = DialogSetting::create(Theme::path("res/setting_dialog.png").c_str());
    dialogSetting->setVisible(false);
    addChild(dialogSetting, kDialogZOrder);
}

void HelloWorld::showRatePrompt() {
    addChild(dialogRate.get(), kDialogZOrder);
    dialogRate->show();
}

void HelloWorld::attachHandlers() {
    onEnded(btnStart, [] { SceneFade::replace(MainGame::createScene()); });
    onEnded(btnArena, [] {
        DataGameManager* data = DataGameManager::getInstance();
        data->playerAvatarImage = "res/audience1.png";
        data->opponentAvatarImage = "res/audience2.png";
        SceneFade::replace(FindCompetitor::createScene());
    });
    onEnded(btnCategory, [] { SceneFade::replace(SubjectScene::createScene()); });
    onEnded(btnRank, [this] { onRank(); });
    onEnded(btnMysteryBox, [this] { onMysteryBox(); });
    onEnded(btnMoreGame, [] { NativeAdapter::moreGame(); });
    onEnded(btnSetting, [this] { dialogSetting->show(); });
    onEnded(btnShare, [] { TBShareListener::getInstance()->shareLink(MakerLinks::kAppLink); });
}

void HelloWorld::onRank() {
    plugins::GameServicesPlugin& services = plugins::Plugins::gameServices();
    if (services.isSignedIn()) {
        services.showLeaderboard(Leaderboard::kName);
    } else if (dialogSignIn) {
        dialogSignIn->show();
    } else {
        showSignInPrompt();
    }
}

void HelloWorld::showSignInPrompt() {
    dialogSignIn = Dialog::create(Theme::path("res/thongbao.png").c_str());
    dialogSignIn->createBtnOneRenderer(
        "Sign In",
        [this] {
            dialogSignIn->hide();
            // Set first: a platform that is already connecting may report at once.
            TBPlayListener::isShowLeaderboard = true;
            plugins::Plugins::gameServices().signIn();
        },
        1.2f, 80, 30);
    dialogSignIn->createBtnTwoRenderer(
        "Cancel", [this] { dialogSignIn->hide(); }, 1.2f, 80, 30);
    dialogSignIn->setContentText("Please Sign In GameCenter to show Leaderboard.");
    addChild(dialogSignIn, kDialogZOrder);
    // Shown, not only visible: a prompt on screen must keep touches off the menu.
    dialogSignIn->show();
}

bool HelloWorld::isPromotedAppInstalled() const {
    return NativeAdapter::isAppInstalled(DataGameManager::getInstance()->getPackageInstall().c_str());
}

void HelloWorld::onMysteryBox() {
    DataGameManager* data = DataGameManager::getInstance();
    if (data->isReview) {
        NativeAdapter::moreGame();
        return;
    }
    if (isOpenWebView) {
        removeInstallButton();
        NativeAdapter::closeWebView();
        onCloseWebView();
        return;
    }
    if (isPromotedAppInstalled()) {
        NativeAdapter::openLinkWebView(MakerLinks::kWebSite);
    } else {
        logItemEvent("open_gift_game", data->getPackageInstall());
        NativeAdapter::openLinkWebView(data->getLinkWeb().c_str());
    }
    onOpenWebView();
}

void HelloWorld::onOpenWebView() {
    btnMysteryBox->stopAllActions();
    btnMysteryBox->loadTextureNormal("res/out_normal.png");
    btnMysteryBox->setScale(1.0f);
    btnMysteryBox->setPosition(webViewRow(80));
    showBottomRow(false);
    if (!isPromotedAppInstalled() && !btnInstall) {
        btnInstall = Button::create("res/install.png", "res/install_click.png");
        btnInstall->setPosition(webViewRow(centre().x));
        onEnded(btnInstall, [this] { onInstall(); });
        addChild(btnInstall);
    }
    isOpenWebView = true;
}

void HelloWorld::onInstall() {
    DataGameManager* data = DataGameManager::getInstance();
    logItemEvent("install_trial_game", data->getPackageInstall());
    NativeAdapter::install(data->getLinkInstall().c_str());
    removeInstallButton();
    NativeAdapter::closeWebView();
    onCloseWebView();
}

void HelloWorld::removeInstallButton() {
    if (!btnInstall) return;
    btnInstall->removeFromParent();
    btnInstall = nullptr;
}

void HelloWorld::onCloseWebView() {
    btnMysteryBox->loadTextureNormal(Theme::path("res/mystery_box.png"));
    btnMysteryBox->setPosition(bottomRow(110));
    KeepAspect::apply(btnMysteryBox);
    showBottomRow(true);
    isOpenWebView = false;
}

void HelloWorld::showBottomRow(bool visible) {
    for (Button* button : {btnMoreGame, btnSetting, btnShare}) button->setVisible(visible);
}

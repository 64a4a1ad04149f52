/*
 * Runs the opponent search of a versus match: the player picks an avatar and a stake, then watches
 * a timed search that ends in the match scene. init builds the screen and shows either the avatar
 * picker or the stake layer; the picker comes back through showFindLayer. onStakeTouch sets
 * stakeIndex, onSearchTouch publishes it in DataGameManager and starts searchTick, whose counter
 * reveals a random opponent and opens GameOnline. While isSearching is set, further stake and
 * search presses change nothing. The back button and the dialog's Make Money button go through
 * leaveTo, which stops the timer first.
 */
#include "game/versus/FindCompetitor.h"

#include <cstdio>
#include <string>

#include "engine/base/Director.h"
#include "engine/base/LayerColor.h"
#include "engine/base/MoveBy.h"
#include "engine/base/Scene.h"
#include "engine/base/Sequence.h"
#include "engine/media/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/HelloWorld.h"
#include "game/data/DataGameManager.h"
#include "game/data/StoreKeys.h"
#include "game/promo/Promoly.h"
#include "game/round/MainGame.h"
#include "game/ui/Dialog.h"
#include "game/ui/KeepAspect.h"
#include "game/ui/MoneyText.h"
#include "game/ui/SceneFade.h"
#include "game/ui/Theme.h"
#include "game/versus/DialogAvatar.h"
#include "game/versus/GameOnline.h"

using engine::Button;
using engine::Vec2;
using TouchType = engine::Button::TouchEventType;

namespace {
constexpr float kSearchInterval = 0.1f;
// Names the timer for schedule and for the unschedule calls in searchTick and leaveTo; these must
// agree for the timer to stop.
constexpr const char* kSearchKey = "searchTick";
// Titles, heights, buttons and kStakes share one index, so a change of order in one has to be made
// in all.
constexpr const char* kStakeTitles[FindCompetitor::kStakeCount] = {"10,000", "30,000", "80,000"};
constexpr float kStakeY[FindCompetitor::kStakeCount] = {490, 330, 170};

std::string avatarImage(int n) {
    char image[32];
    std::snprintf(image, sizeof image, "res/audience%d.png", n);
    return image;
}

// The stored avatar number; anything outside 1..6 counts as not chosen, so the
// picker shows again instead of a picture that does not exist.
int storedAvatar() {
    const int n = engine::UserDefault::getInstance()->getIntegerForKey(StoreKeys::kAvatar, 0);
    return n >= 1 && n <= DialogAvatar::kAvatarCount ? n : 0;
}

bool isFinished(TouchType type) { return type == TouchType::ENDED || type == TouchType::CANCELED; }
}  // namespace

engine::Scene* FindCompetitor::createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(FindCompetitor::create(), 0, 0);
    return scene;
}

FindCompetitor* FindCompetitor::create() { return engine::createAutoreleased<FindCompetitor>(); }

// Clamps instead of failing: -1, the value for no stake, gives the first amount, and an index past
// the end gives the last.
int FindCompetitor::stakeAmount(int index) {
    if (index < 0) index = 0;
    if (index >= kStakeCount) index = kStakeCount - 1;
    return kStakes[static_cast<size_t>(index)];
}

bool FindCompetitor::init() {
    if (!Layer::init()) return false;
    addBackground();
    // Comes before the rest, since it fills money, stakeButtons and btnSearch and makes the board
    // that buildAvatarRow adds to.
    buildStakeLayer();
    idAvatar = storedAvatar();
    avatarPicker = DialogAvatar::create();
    avatarPicker->setFindCompetitor(this);
    addChild(avatarPicker);
    if (idAvatar == 0) {
        // With no avatar chosen, the stake layer waits hidden and the row is not built until
        // showFindLayer.
        stakeLayer->setVisible(false);
    } else {
        avatarPicker->setVisible(false);
        stakeLayer->setVisible(true);
        buildAvatarRow();
    }
    engine::Log::print("idavatar %d", idAvatar);
    // Preselects the first stake if the player can pay for it; otherwise stakeIndex is left alone,
    // and onSearchTouch refuses to start at -1.
    if (money >= kStakes[0]) stakeIndex = 0;
    showChoice();
    buildDialog();
    btnBack = Button::create("res/out_normal.png");
    btnBack->setPosition(50, 1230);
    btnBack->addTouchEventListener([this](engine::Ref*, TouchType type) {
        if (type == TouchType::ENDED) leaveTo(HelloWorld::createScene(true));
    });
    addChild(btnBack);
    Promoly::GI()->showAdmob(10, true);
    return true;
}

void FindCompetitor::addBackground() {
    engine::Director* director = engine::Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    if (engine::Sprite* background = engine::Sprite::create(Theme::path("res/background.png"))) {
        background->setPosition(origin.x + size.width / 2, origin.y + size.height / 2);
        addChild(background, 0);
    }
}

void FindCompetitor::buildStakeLayer() {
    stakeLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    addChild(stakeLayer);
    boardCompetitor = engine::Sprite::create(Theme::path("res/bg_board_competitor.png"));
    // The board carries the icon, the money label and the avatar row, so an empty sprite replaces
    // a missing picture.
    if (!boardCompetitor) boardCompetitor = engine::Sprite::create();
    boardCompetitor->setPosition(360, 990);
    stakeLayer->addChild(boardCompetitor, 0);
    if (engine::Sprite* icon = engine::Sprite::create("res/moneyicon.png")) {
        icon->setPosition(230, 360);
        boardCompetitor->addChild(icon);
    }
    // Read once here; later stake checks compare with this copy.
    money = engine::UserDefault::getInstance()->getIntegerForKey(StoreKeys::kScore, 0);
    engine::Label* moneyLabel =
        engine::Label::createWithTTF("MONEY: " + MoneyText::format(money), "fonts/TCCB.TTF", 30);
    moneyLabel->setAlignment(engine::TextHAlignment::CENTER);
    // Anchored at its left edge, so a longer amount grows away from the icon.
    moneyLabel->setAnchorPoint(Vec2(0, 0.5f));
    moneyLabel->setPosition(280, 360);
    boardCompetitor->addChild(moneyLabel);
    if (engine::Sprite* title = engine::Sprite::create("res/timnguoichoi/chonmucuoc.png")) {
        title->setPosition(360, 640);
        stakeLayer->addChild(title);
    }
    for (int i = 0; i < kStakeCount; ++i) {
        Button* button = Button::create("res/timnguoichoi/framedis.png", "res/timnguoichoi/framemoney.png");
        button->setTitleText(kStakeTitles[i]);
        button->setTitleFontSize(50);
        button->setPosition(360, kStakeY[i]);
        button->addTouchEventListener([this, i](engine::Ref*, TouchType type) { onStakeTouch(i, type); });
        stakeLayer->addChild(button);
        stakeButtons[static_cast<size_t>(i)] = button;
    }
    btnStake10 = stakeButtons[0];
    btnStake30 = stakeButtons[1];
    btnStake80 = stakeButtons[2];
    btnSearch = Button::create(Theme::path("res/timnguoichoi/timnguoichoi.png"),
                               Theme::path("res/timnguoichoi/timnguoichoi_dis.png"));
    btnSearch->setPosition(360, 780);
    btnSearch->addTouchEventListener([this](engine::Ref*, TouchType type) { onSearchTouch(type); });
    stakeLayer->addChild(btnSearch);
}

// Needs boardCompetitor and a chosen idAvatar, whose number goes straight into the file name.
void FindCompetitor::buildAvatarRow() {
    DataGameManager::getInstance()->playerAvatarImage = avatarImage(idAvatar);
    Button* player = Button::create(avatarImage(idAvatar));
    player->setPosition(130, 200);
    KeepAspect::apply(player);
    boardCompetitor->addChild(player);
    btnCompetitor = Button::create("res/timnguoichoi/findcus.png");
    btnCompetitor->setPosition(540, 200);
    KeepAspect::apply(btnCompetitor);
    boardCompetitor->addChild(btnCompetitor);
    searchIcon = engine::Sprite::create("res/timnguoichoi/search.png");
    if (!searchIcon) searchIcon = engine::Sprite::create();
    searchIcon->setPosition(540, 180);
    boardCompetitor->addChild(searchIcon);
}

void FindCompetitor::buildDialog() {
    dialog = Dialog::create(Theme::path("res/thongbao.png").c_str());
    dialog->createBtnOneRenderer(
        "Make Money", [this] { leaveTo(MainGame::createScene()); }, 1.2f, 80, 30);
    dialog->createBtnTwoRenderer(
        "Exit", [this] { dialog->hide(); }, 1.2f, 80, 30);
    // One dialog serves both money messages: it stays hidden until showDialogThongBao sets a text
    // and shows it.
    dialog->setVisible(false);
    addChild(dialog);
}

void FindCompetitor::showFindLayer() {
    idAvatar = storedAvatar();
    stakeLayer->setVisible(true);
    // btnCompetitor doubles as the sign that the row exists, so a second call does not add it
    // twice.
    if (!btnCompetitor) buildAvatarRow();
}

void FindCompetitor::showDialogThongBao(const char* text) {
    dialog->setContentText(text);
    dialog->setVisible(true);
}

void FindCompetitor::showChoice() {
    // At most one stake is highlighted, and none while stakeIndex is -1.
    for (int i = 0; i < kStakeCount; ++i)
        stakeButtons[static_cast<size_t>(i)]->setHighlighted(i == stakeIndex);
    btnSearch->setHighlighted(isSearching);
}

void FindCompetitor::onStakeTouch(int index, TouchType type) {
    if (type == TouchType::ENDED && !isSearching) {
        if (money < kStakes[static_cast<size_t>(index)]) {
            showDialogThongBao("You don't have enough money for this match.");
        } else {
            stakeIndex = index;
        }
    }
    // A press clears the highlight it finishes; the choice shows again.
    if (isFinished(type)) showChoice();
}

void FindCompetitor::onSearchTouch(TouchType type) {
    if (type == TouchType::ENDED && !isSearching) {
        if (stakeIndex == -1) {
            showDialogThongBao("You don't have enough money for this match. Make more money now!");
        } else {
            isSearching = true;
            // Counted in ticks of 0.1 seconds: a draw of 30 would mean about 3 seconds until the
            // opponent shows.
            countTime = engine::Random::random(kMinSearchTicks, kMaxSearchTicks);
            DataGameManager::getInstance()->versusStakeIndex = stakeIndex;
            schedule([this](float dt) { searchTick(dt); }, kSearchInterval, kSearchKey);
            const Vec2 right(50, 0);
            const Vec2 left(-50, 0);
            // Swings the icon from 540 to 590 and back twice, one second a move, so it ends where
            // it began. The icon exists by now, as the stake layer is shown only along with the
            // avatar row.
            searchIcon->runAction(
                engine::Sequence::create(engine::MoveBy::create(1, right), engine::MoveBy::create(1, left),
                                         engine::MoveBy::create(1, right), engine::MoveBy::create(1, left)));
        }
    }
    if (isFinished(type)) showChoice();
}

void FindCompetitor::searchTick(float) {
    --countTime;
    engine::Log::print("conut time %d", countTime);
    // Equality, not <=, so that further ticks do not draw another opponent.
    if (countTime == 0) showOpponent();
    if (countTime <= kRoundStartTick) {
        // Stopped before the scene change, as a later tick would meet the condition again and
        // start another fade.
        unschedule(kSearchKey);
        SceneFade::replace(GameOnline::createScene());
    }
}

void FindCompetitor::showOpponent() {
    searchIcon->stopAllActions();
    searchIcon->setVisible(false);
    int c = engine::Random::random(1, DialogAvatar::kAvatarCount);
    // Moves a clash with the player's own picture to the next number, wrapping at the end: 3
    // becomes 4, and 6 becomes 6 % 6 + 1 = 1.
    if (c == idAvatar) c = c % DialogAvatar::kAvatarCount + 1;
    idAvatarCompetitor = c;
    DataGameManager::getInstance()->opponentAvatarImage = avatarImage(c);
    btnCompetitor->loadTextureNormal(avatarImage(c));
}

void FindCompetitor::leaveTo(engine::Scene* scene) {
    // A search still running could otherwise open GameOnline over the scene the player left for.
    unschedule(kSearchKey);
    SceneFade::replace(scene);
}

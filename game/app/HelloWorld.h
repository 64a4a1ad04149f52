#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Layer.h"
#include "engine/platform/RefPtr.h"
#include "game/ui/Dialog.h"

namespace engine {
class Button;
class Label;
class Scene;
}  // namespace engine

class DialogSetting;

// The main menu: the player's money, the entries to the rounds and the
// leaderboard, and a row of small buttons (mystery box, more games, settings,
// share). Every return to the menu builds a new layer.
class HelloWorld : public engine::Layer {
public:
    // `isBack` is true when the player comes back from another screen.
    static engine::Scene* createScene(bool isBack);
    static HelloWorld* create();
    bool init() override;
    [[nodiscard]] const char* getClassName() const override { return "HelloWorld"; }

    // Web-view mode: the mystery box becomes the close button of the
    // promotion page, the rest of the bottom row is hidden.
    void onOpenWebView();
    void onCloseWebView();

    Dialog* dialogSignIn = nullptr;
    // Kept outside the tree until it is shown, so held by reference.
    engine::RefPtr<Dialog> dialogRate;
    DialogSetting* dialogSetting = nullptr;
    engine::Button* btnCategory = nullptr;
    engine::Button* btnRank = nullptr;
    engine::Button* btnArena = nullptr;
    engine::Button* btnStart = nullptr;
    engine::Button* btnMoreGame = nullptr;
    engine::Button* btnSetting = nullptr;
    engine::Button* btnShare = nullptr;
    engine::Button* btnMysteryBox = nullptr;
    engine::Button* btnInstall = nullptr;
    int32_t money = 0;
    bool isOpenWebView = false;

    [[nodiscard]] engine::Label* getMoneyLabel() const { return moneyLabel; }

    // The rate prompt is due: a return to the menu after the fifth round won
    // with money, never shown before and the game not rated yet.
    static bool isRatePromptDue(bool isBack);

    // The pictures the menu draws when it opens in the default theme, its
    // hidden dialogs' boards among them: the host checks each one before the
    // first frame.
    static const std::vector<const char*>& picturesAtStart();

private:
    // Applies the menu rule once per build: a house ad or the event banner
    // when the server's showAd picks them, else the rate prompt when it is
    // due, else the interstitial call.
    static void applyPromotionRule(HelloWorld* layer, bool isBack);
    void showPromotion();
    void addBackground();
    void addMoney();
    void addMainButtons();
    void addBottomRow();
    void addDialogs();
    void attachHandlers();
    void showRatePrompt();

    void onRank();
    void showSignInPrompt();
    void onMysteryBox();
    void onInstall();
    void removeInstallButton();
    [[nodiscard]] bool isPromotedAppInstalled() const;
    void showBottomRow(bool visible);

    engine::Label* moneyLabel = nullptr;
};

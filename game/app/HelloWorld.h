#pragma once

#include <cstdint>

#include "engine/base/Layer.h"

namespace engine {
class Button;
class Label;
class Scene;
}  // namespace engine

class Dialog;
class DialogSetting;

// The main menu: the player's money, the entries to the rounds and the
// leaderboard, and a row of small buttons. Every return to the menu builds a
// new layer.
class HelloWorld : public engine::Layer {
public:
    // `isBack` is true when the player comes back from another screen.
    static engine::Scene* createScene(bool isBack);
    static HelloWorld* create();
    bool init() override;
    const char* getClassName() const override { return "HelloWorld"; }

    Dialog* dialogSignIn = nullptr;
    Dialog* dialogRate = nullptr;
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

    engine::Label* getMoneyLabel() const { return moneyLabel; }

private:
    // Applies the menu rule once per build: a house ad or event, or else the
    // interstitial call.
    static void applyPromotionRule(HelloWorld* layer, bool isBack);
    void addBackground();
    void addMoney();
    void addMainButtons();

    engine::Label* moneyLabel = nullptr;
};

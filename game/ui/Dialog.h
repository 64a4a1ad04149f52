#pragma once

#include <functional>
#include <string>

#include "engine/base/LayerColor.h"
#include "engine/platform/RefPtr.h"

namespace engine {
class Button;
class Event;
class EventListenerTouchOneByOne;
class Label;
class Sprite;
class Touch;
}  // namespace engine

// A modal message: a dimmed full-window layer with a centred board, a content
// label, up to two text buttons and an optional close button. While shown it
// swallows every touch that its own buttons do not take; hidden, it blocks
// nothing and stays in the tree to be shown again.
class Dialog : public engine::LayerColor {
public:
    static Dialog* create(const char* boardFile);
    const char* getClassName() const override { return "Dialog"; }

    // Builds the content label, the board and the (unregistered) touch listener.
    void initRenderer(const char* boardFile);
    void setContentText(const std::string& text);
    void createBtnOneRenderer(const char* text, const std::function<void()>& callback, float scale, float y,
                              int fontSize);
    // Makes the second button and lays out both on one row at `y`.
    void createBtnTwoRenderer(const char* text, const std::function<void()>& callback, float scale, float y,
                              int fontSize);
    virtual void createBtnX();
    void show();
    virtual void hide();
    void setAutoHide(bool value) { autoHide = value; }
    bool onBoardTouchBegan(engine::Touch* touch, engine::Event* event);

    bool isShown() const;
    engine::Sprite* getBoard() const { return board; }
    engine::Label* getContentLabel() const { return contentLabel; }
    engine::Button* getBtnOne() const { return btnOne; }
    engine::Button* getBtnTwo() const { return btnTwo; }
    engine::Button* getBtnX() const { return btnX; }

protected:
    // Builds a dialog of class T: the dimmed layer, handed to reference
    // counting, then T's own initRenderer with the board (and, with
    // `closeButton`, T's close button). Null when the layer cannot be made.
    template <typename T>
    static T* build(const char* boardFile, bool closeButton) {
        return engine::createAutoreleasedBy<T>([&](T& dialog) {
            if (!dialog.initDimmedLayer()) return false;
            dialog.initRenderer(boardFile);
            if (closeButton) dialog.createBtnX();
            return true;
        });
    }
    // Black at alpha 170 over the whole window.
    bool initDimmedLayer();
    // A text button with the theme's frame images, added to the board.
    engine::Button* makeTextButton(const char* text, float scale, float y, int fontSize, bool second);

    engine::Sprite* board = nullptr;
    engine::Label* contentLabel = nullptr;
    engine::Button* btnOne = nullptr;
    engine::Button* btnTwo = nullptr;
    engine::Button* btnX = nullptr;
    std::function<void()> callbackOne;
    std::function<void()> callbackTwo;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
    bool autoHide = false;
};

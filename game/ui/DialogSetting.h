#pragma once

#include "game/ui/Dialog.h"

class SwitchButton;

// The settings panel of the main menu: the sound switch and the choice of
// theme. Closing it rebuilds the menu so that the chosen theme shows at once.
class DialogSetting : public Dialog {
public:
    static DialogSetting* create(const char* boardFile);
    // Out of line: the members' types are complete only in the source.
    ~DialogSetting() override;
    [[nodiscard]] const char* getClassName() const override { return "DialogSetting"; }

    // Builds the board off the left edge with the sound row and the theme row.
    void initRenderer(const char* boardFile);
    void initTheme();
    // Shows the dialog and slides the board in to the centre.
    void show();
    // Replaces the menu scene with a freshly built one.
    void hide() override;

    [[nodiscard]] SwitchButton* getSoundSwitch() const { return soundSwitch; }

    engine::Sprite* checkMark = nullptr;
    int themeX = 0;
    int themeY = 0;

private:
    void addTitle(const char* text, float y);
    void addSoundSwitch();
    void addThemeButton(const char* image, int idTheme);
    void chooseTheme(int idTheme);
    [[nodiscard]] engine::Vec2 checkMarkPosition(int idTheme) const;
    [[nodiscard]] engine::Vec2 boardStart() const;

    SwitchButton* soundSwitch = nullptr;
    bool isClosing = false;
};

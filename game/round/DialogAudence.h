#pragma once

#include "game/round/LifelineDialog.h"

namespace engine {
class LoadingBar;
}

// The result of ask the audience: four upright bars, one per answer, filled to
// the share of the audience that chose it.
class DialogAudence : public LifelineDialog {
public:
    static DialogAudence* create();
    bool init() override;
    [[nodiscard]] const char* getClassName() const override { return "DialogAudence"; }

    // Shows the dialog with the shares of answers A, B, C, D in percent.
    void show(int a, int b, int c, int d);

    engine::LoadingBar* barA = nullptr;
    engine::LoadingBar* barB = nullptr;
    engine::LoadingBar* barC = nullptr;
    engine::LoadingBar* barD = nullptr;

private:
    engine::LoadingBar* makeBar(float x);
};

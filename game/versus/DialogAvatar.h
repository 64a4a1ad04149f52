#pragma once

#include "engine/base/LayerColor.h"
#include "game/versus/AvatarHandOver.h"

// The avatar picker of the opponent search: six pictures on a board over a
// dimmed screen. A tap stores the chosen number under "avatar", hides the
// picker and hands over to the search layer.
class DialogAvatar : public engine::LayerColor {
public:
    static constexpr int kAvatarCount = 6;

    static DialogAvatar* create();
    bool init() override;
    [[nodiscard]] const char* getClassName() const override { return "DialogAvatar"; }

    // The search layer to hand over to; not owned.
    void setFindCompetitor(AvatarHandOver* layer) { findCompetitor = layer; }

private:
    void onAvatarChosen(int n);

    AvatarHandOver* findCompetitor = nullptr;
};

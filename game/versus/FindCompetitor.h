#pragma once

#include <array>

#include "engine/base/Layer.h"
#include "engine/ui/Button.h"
#include "game/versus/AvatarHandOver.h"

namespace engine {
class LayerColor;
class Scene;
class Sprite;
}  // namespace engine

class Dialog;
class DialogAvatar;

// The opponent search between the main menu and a versus round: the player's
// money, three stakes, the search button and the two avatars. On the first
// visit the avatar picker comes first. A search of 1 to 3 seconds finds an
// opponent, and 1.5 seconds later the versus round replaces this scene.
class FindCompetitor : public engine::Layer, public AvatarHandOver {
public:
    static constexpr int kStakeCount = 3;
    // The money a stake needs, which is also the amount at stake.
    static constexpr std::array<int, kStakeCount> kStakes = {10000, 30000, 80000};
    // Search ticks at 0.1 s: the opponent shows at 0, the round starts at -15.
    static constexpr int kMinSearchTicks = 10;
    static constexpr int kMaxSearchTicks = 30;
    static constexpr int kRoundStartTick = -15;

    // A scene holding a new search layer: no stake chosen yet, not searching.
    static engine::Scene* createScene();
    static FindCompetitor* create();
    bool init() override;
    [[nodiscard]] const char* getClassName() const override { return "FindCompetitor"; }

    // After the picker's choice: reads "avatar" again, builds the avatar row
    // and shows the stakes.
    void showFindLayer() override;
    // Shows the message dialog with this text, without blocking the stakes.
    void showDialogThongBao(const char* text);
    // The amount at stake for a stake index (any index past the last: the last).
    static int stakeAmount(int stakeIndex);

    Dialog* dialog = nullptr;
    bool isSearching = false;
    engine::Sprite* boardCompetitor = nullptr;
    engine::Sprite* searchIcon = nullptr;
    engine::Button* btnCompetitor = nullptr;
    engine::LayerColor* stakeLayer = nullptr;
    int idAvatar = 0;
    int idAvatarCompetitor = 0;
    engine::Button* btnStake10 = nullptr;
    engine::Button* btnStake30 = nullptr;
    engine::Button* btnStake80 = nullptr;
    int countTime = 0;
    int stakeIndex = -1;
    int money = 0;

    [[nodiscard]] engine::Button* getSearchButton() const { return btnSearch; }
    [[nodiscard]] engine::Button* getBackButton() const { return btnBack; }
    [[nodiscard]] DialogAvatar* getAvatarPicker() const { return avatarPicker; }

private:
    void addBackground();
    void buildStakeLayer();
    void buildAvatarRow();
    void buildDialog();
    void onStakeTouch(int index, engine::Button::TouchEventType type);
    void onSearchTouch(engine::Button::TouchEventType type);
    void searchTick(float dt);
    void showOpponent();
    // Shows the chosen stake (and a running search) as highlighted buttons.
    void showChoice();
    // Leaves for another scene; a search under way stops, so it cannot start a
    // round after the player has left.
    void leaveTo(engine::Scene* scene);

    std::array<engine::Button*, kStakeCount> stakeButtons{};
    engine::Button* btnSearch = nullptr;
    engine::Button* btnBack = nullptr;
    DialogAvatar* avatarPicker = nullptr;
};

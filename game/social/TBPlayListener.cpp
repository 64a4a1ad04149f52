/*
 * Opens the leaderboard when a connection succeeds while isShowLeaderboard is set, and ignores
 * other status changes.
 */
#include "game/social/TBPlayListener.h"

#include "game/social/Leaderboard.h"
#include "plugins/Plugins.h"
#include "plugins/gameservices/GameServicesPlugin.h"

bool TBPlayListener::isShowLeaderboard = false;

void TBPlayListener::onConnectionStatusChanged(int status) {
    if (status != plugins::GameServicesListener::kConnected || !isShowLeaderboard) return;
    plugins::Plugins::gameServices().showLeaderboard(Leaderboard::kName);
    // Cleared so that a later reconnection does not open it again.
    isShowLeaderboard = false;
}

#pragma once

#include "plugins/gameservices/GameServicesListener.h"

// The game services plugin's listener: opens the leaderboard once a sign-in
// asked for from the main menu has connected.
class TBPlayListener : public plugins::GameServicesListener {
public:
    void onConnectionStatusChanged(int status) override;

    // The leaderboard is to be shown as soon as the sign-in completes.
    static bool isShowLeaderboard;
};

#pragma once

#include <string>

#include "plugins/push/PushListener.h"

// The push plugin's listener: an opened notification that carries questions
// ("quesArray" and a "link" to more) starts the pushed-question round, unless
// a round is being played. Its other reports are not used.
class TBOneSignalListner : public plugins::PushListener {
public:
    void onNotificationOpened(const std::string& json) override;
};

#pragma once

#include <string>

#include "plugins/push/PushListener.h"

// The push plugin's listener: an opened notification that carries questions
// starts the pushed-question round.
class TBOneSignalListner : public plugins::PushListener {
public:
    void onNotificationOpened(const std::string& json) override;
};

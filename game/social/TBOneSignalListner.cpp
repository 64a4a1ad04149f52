/*
 * Logs the byte count of an opened notification and does nothing else with its text.
 */
#include "game/social/TBOneSignalListner.h"

#include "engine/platform/Log.h"

void TBOneSignalListner::onNotificationOpened(const std::string& json) {
    engine::Log::print("notification opened: %zu bytes; question rounds from notifications are not built yet",
                       json.size());
}

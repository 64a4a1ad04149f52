#pragma once

#include <string>

#include "plugins/share/ShareState.h"

namespace plugins {

// A report of the share plugin: the state (a ShareState number; others may
// arrive), an error text (failures) and the platform the sheet offered.
struct ShareResponse {
    int state = kShareNone;
    std::string error;
    int platform = 0;
};

}  // namespace plugins

#pragma once

#include "host/Host.h"

// No window and no sound: the virtual clock advances in steps of the frame
// interval as fast as the machine allows; nothing is drawn except for
// screenshots.
class HeadlessHost : public Host {
public:
    using Host::Host;
    bool runFor(double seconds) override;
};

#include "host/HeadlessHost.h"

#include <cmath>

#include "engine/base/Director.h"

bool HeadlessHost::runFor(double seconds) {
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    const long steps = std::lround(seconds / interval);
    for (long i = 0; i < steps && !isDone(); ++i) {
        frame(static_cast<float>(interval));
        countTime(interval);
    }
    return !isDone();
}

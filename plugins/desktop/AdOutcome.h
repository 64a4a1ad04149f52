#pragma once

namespace plugins {

// How the player ends an ad on the desktop: watched to the end, closed
// early, or the show failed.
enum class AdOutcome { Reward, Close, Fail };

}  // namespace plugins

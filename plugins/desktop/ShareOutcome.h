#pragma once

namespace plugins {

// How the player ends a share on the desktop; FailMessenger is the failure
// the Facebook Messenger target reports.
enum class ShareOutcome { Success, Cancel, Fail, FailMessenger };

}  // namespace plugins

#pragma once

namespace plugins {

// The states a share goes through, as the share plugin numbers them.
enum ShareState : int {
    kShareNone = 0,
    kShareUnknown = 1,
    kShareBegin = 2,
    kShareSuccess = 3,
    kShareFailed = 4,
    kShareCancelled = 5,
    kSharePanelShown = 6,
    kSharePanelItemSelected = 7,
    kSharePanelCancelled = 8,
};

}  // namespace plugins

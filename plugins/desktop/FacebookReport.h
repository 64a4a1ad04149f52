#pragma once

namespace plugins {

// What the desktop Facebook stand-in can report to the game.
enum class FacebookReport {
    ShareSuccess,
    ShareFail,
    ShareCancel,
    LoginOk,
    LoginFail,
    PermissionOk,
    PermissionFail
};

}  // namespace plugins

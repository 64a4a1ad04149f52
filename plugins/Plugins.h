#pragma once

namespace plugins {

class AdsPlugin;
class AdMobPlugin;
class AnalyticsPlugin;
class DesktopPlatform;
class FacebookPlugin;
class GameServicesPlugin;
class PushPlugin;
class SharePlugin;

// Where the game reaches the platform plugins. On the desktop every accessor
// answers the stand-in of DesktopPlatform.
class Plugins {
public:
    static AdsPlugin& ads();
    static AdMobPlugin& adMob();
    static SharePlugin& share();
    static FacebookPlugin& facebook();
    static PushPlugin& push();
    static GameServicesPlugin& gameServices();
    static AnalyticsPlugin& analytics();

    // The stand-ins themselves, for tests and the desktop host.
    static DesktopPlatform& desktop();
    // Forgets every recorded call, listener, pending outcome and presented
    // panel; availability goes back to every ad placement loaded.
    static void reset();
};

}  // namespace plugins

/*
 * Forwards the accessors to the single DesktopPlatform, which is looked up anew on each call;
 * nothing is stored here. reset acts on that shared platform, so it affects everyone who uses
 * these accessors.
 */
#include "plugins/Plugins.h"

#include "plugins/desktop/DesktopPlatform.h"

namespace plugins {

AdsPlugin& Plugins::ads() { return desktop().ads(); }
AdMobPlugin& Plugins::adMob() { return desktop().adMob(); }
SharePlugin& Plugins::share() { return desktop().share(); }
FacebookPlugin& Plugins::facebook() { return desktop().facebook(); }
PushPlugin& Plugins::push() { return desktop().push(); }
GameServicesPlugin& Plugins::gameServices() { return desktop().gameServices(); }
AnalyticsPlugin& Plugins::analytics() { return desktop().analytics(); }

DesktopPlatform& Plugins::desktop() { return DesktopPlatform::getInstance(); }

void Plugins::reset() { desktop().reset(); }

}  // namespace plugins

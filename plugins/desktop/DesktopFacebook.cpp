#include "plugins/desktop/DesktopFacebook.h"

namespace plugins {

void DesktopFacebook::setListener(FacebookListener* listener) {
    record("setListener");
    listener_ = listener;
}

void DesktopFacebook::reset() {
    clearCalls();
    listener_ = nullptr;
}

}  // namespace plugins

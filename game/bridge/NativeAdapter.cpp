/*
 * Routes requests for the app's activity to one of two back ends: static Java methods through JNI
 * when a Java VM is present, otherwise the DesktopActivity singleton. Calls that take text from
 * the caller pass a null check first, and the VM is looked for afresh on each call. All JNI calls
 * share one class name string, which setActivityClass can replace between calls.
 */
#include "game/bridge/NativeAdapter.h"

#include <initializer_list>

#include "engine/platform/JniHelper.h"
#include "engine/platform/Log.h"
#include "plugins/activity/DesktopActivity.h"

using engine::JniHelper;
using plugins::DesktopActivity;

namespace {

// JNI signature for one String argument and no result. It has to match the Java method exactly: a
// mismatch still compiles and fails only when the method is looked up at run time.
constexpr const char* kStringVoid = "(Ljava/lang/String;)V";

// Created on first use and never deleted, so a call made while other static objects are built or
// destroyed still finds a valid string.
std::string& activityClass() {
    static std::string* s_activityClass = new std::string(NativeAdapter::kActivityClass);
    return *s_activityClass;
}

bool hasJava() { return JniHelper::getJavaVM() != nullptr; }

// False, with a log line, when one of a call's texts is missing.
bool hasTexts(const char* function, std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        // Only null fails; an empty string goes on to the activity. The first null ends the check,
        // so a call logs at most one line here.
        if (text == nullptr) {
            engine::Log::print("NativeAdapter: %s skipped, a text argument is null", function);
            return false;
        }
    }
    return true;
}

// Does not check url itself: install rules out null beforehand, and moreGame passes a constant.
void openLink(const char* url) {
    if (hasJava()) {
        JniHelper::callStaticVoidMethod(activityClass().c_str(), "openLink", kStringVoid, url);
    } else {
        DesktopActivity::getInstance().openLink(url);
    }
}

}  // namespace

void NativeAdapter::rate() {
    if (hasJava()) {
        JniHelper::callStaticVoidMethod(activityClass().c_str(), "rateApp", "()V");
    } else {
        DesktopActivity::getInstance().rateApp();
    }
}

void NativeAdapter::moreGame() { openLink(kMakerStorePage); }

void NativeAdapter::install(const char* link) {
    if (hasTexts("install", {link})) openLink(link);
}

bool NativeAdapter::isAppInstalled(const char* id) {
    if (!hasTexts("isAppInstalled", {id})) return false;
    if (hasJava()) {
        return JniHelper::callStaticBooleanMethod(activityClass().c_str(), "isAppInstalled",
                                                  "(Ljava/lang/String;)Z", id);
    }
    return DesktopActivity::getInstance().isAppInstalled(id);
}

void NativeAdapter::showAlert(const char* text1, const char* text2, const char* link, bool flag) {
    if (!hasTexts("showAlert", {text1, text2, link})) return;
    if (hasJava()) {
        // Three Strings, then Z for the boolean: the signature's order must stay that of the
        // arguments.
        JniHelper::callStaticVoidMethod(activityClass().c_str(), "showAlert",
                                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", text1,
                                        text2, link, flag);
    } else {
        DesktopActivity::getInstance().showAlert(text1, text2, link, flag);
    }
}

void NativeAdapter::openLinkWebView(const char* url) {
    if (!hasTexts("openLinkWebView", {url})) return;
    if (hasJava()) {
        JniHelper::callStaticVoidMethod(activityClass().c_str(), "openLinkWebView", kStringVoid, url);
    } else {
        DesktopActivity::getInstance().openLinkWebView(url);
    }
}

void NativeAdapter::closeWebView() {
    if (hasJava()) {
        JniHelper::callStaticVoidMethod(activityClass().c_str(), "closeWebView", "()V");
    } else {
        DesktopActivity::getInstance().closeWebView();
    }
}

void NativeAdapter::setActivityClass(const char* className) {
    // A rejected name leaves the previous class in use. An accepted one needs the slash form of
    // kActivityClass and is not looked up here, so a wrong name shows only at the next JNI call.
    if (className == nullptr || *className == '\0') {
        engine::Log::print("NativeAdapter: activity class not changed, the new class path is empty");
        return;
    }
    activityClass() = className;
}

const std::string& NativeAdapter::getActivityClass() { return activityClass(); }

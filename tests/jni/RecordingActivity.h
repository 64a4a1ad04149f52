#pragma once

#include <jni.h>

#include <string>
#include <vector>

// Reads back what the Java test class studio.quorro.mindrung.AppActivity recorded.
// Every local reference made here is deleted, so tests can count on the VM's
// local reference check to catch leaks of the code under test alone.
class RecordingActivity {
public:
    static constexpr const char* kClass = "studio/quorro/mindrung/AppActivity";
    static constexpr const char* kInstalledApp = "com.quorro.installed";

    static void reset();
    static int callCount();
    static std::string lastMethod();
    // The last call's arguments as UTF-8 (a boolean as "true" or "false").
    static std::vector<std::string> lastArgs();
    // One argument of the last call exactly as Java holds it.
    static std::u16string lastArgUtf16(size_t index);

private:
    static jobject staticObject(JNIEnv* env, jclass cls, const char* name, const char* signature);
};

#pragma once

#include <jni.h>

#include <string>

// The one Java VM of the test process, made on first use with -Xcheck:jni and the
// test activity classes on its class path. Everything the VM prints (its JNI
// check warnings included) is kept so a test can fail on it.
class TestJvm {
public:
    static JavaVM* vm();
    // The env of the thread that made the VM (the tests' main thread).
    static JNIEnv* env();
    static std::string output();
    static void clearOutput();
};

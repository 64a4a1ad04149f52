#pragma once

#include <jni.h>

namespace engine {

// A static Java method found by JniHelper::getStaticMethodInfo. The caller owns
// the local reference in classID and deletes it when done with the method.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

}  // namespace engine

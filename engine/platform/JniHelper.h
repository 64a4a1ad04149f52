#pragma once

#include <jni.h>

#include <functional>
#include <string>
#include <tuple>

#include "engine/platform/JniMethodInfo.h"

namespace engine {

// Access to the Java VM that hosts the app on a phone. Without a VM (the desktop
// host) every function answers "nothing": a null env, a failed lookup, no call.
// Game code reaches Java only through the call helpers below, so its own headers
// never need JNI.
class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's env, attaching the thread to the VM when it is not yet
    // attached (such a thread is detached again when it exits). Null without a VM
    // or when attaching fails.
    static JNIEnv* getEnv();

    // Finds a static method by class path ("a/b/C"), name and JNI signature. On
    // failure the pending exception is cleared, the failure is logged and false is
    // returned; on success info.classID is a local reference the caller deletes.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);

    // UTF-8 text to a new local Java string (null for a null text). Invalid UTF-8
    // sequences become U+FFFD; characters outside the BMP become surrogate pairs.
    static jstring newString(JNIEnv* env, const char* text);
    // A Java string as UTF-8 ("" for null); a lone surrogate becomes U+FFFD.
    static std::string toStdString(JNIEnv* env, jstring text);

    // Calls a static void method with text (const char*) and bool arguments.
    // Returns false when the VM, the class or the method is missing or the method
    // threw; every local reference made for the call is deleted before returning.
    template <typename... Args>
    static bool callStaticVoidMethod(const char* className, const char* methodName, const char* signature,
                                     const Args&... args) {
        return invokeStatic(className, methodName, signature, [&](JNIEnv* env, const JniMethodInfo& info) {
            withJavaArgs(
                env, [&](auto... a) { env->CallStaticVoidMethod(info.classID, info.methodID, a...); },
                args...);
        });
    }

    // Like callStaticVoidMethod for a method returning boolean; false whenever
    // the call could not be made.
    template <typename... Args>
    static bool callStaticBooleanMethod(const char* className, const char* methodName, const char* signature,
                                        const Args&... args) {
        jboolean result = JNI_FALSE;
        bool called =
            invokeStatic(className, methodName, signature, [&](JNIEnv* env, const JniMethodInfo& info) {
                withJavaArgs(
                    env,
                    [&](auto... a) {
                        result = env->CallStaticBooleanMethod(info.classID, info.methodID, a...);
                    },
                    args...);
            });
        return called && result == JNI_TRUE;
    }

private:
    using Invocation = std::function<void(JNIEnv*, const JniMethodInfo&)>;

    // Looks the method up inside a local frame, runs `invoke`, then clears any
    // exception it raised and pops the frame. True when `invoke` ran cleanly.
    static bool invokeStatic(const char* className, const char* methodName, const char* signature,
                             const Invocation& invoke);
    // Converts the arguments and hands them to `call`, unless a conversion
    // failed and left an exception pending (no JNI call may be made then).
    template <typename Call, typename... Args>
    static void withJavaArgs(JNIEnv* env, const Call& call, const Args&... args) {
        auto jargs = std::make_tuple(toJavaArg(env, args)...);
        if (!env->ExceptionCheck()) std::apply(call, jargs);
    }
    static JNIEnv* attachCurrentThread(JavaVM* vm);

    static jstring toJavaArg(JNIEnv* env, const char* text) { return newString(env, text); }
    static jboolean toJavaArg(JNIEnv*, bool flag) { return flag ? JNI_TRUE : JNI_FALSE; }
};

}  // namespace engine

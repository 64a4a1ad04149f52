#include "tests/jni/RecordingActivity.h"

#include "engine/platform/JniHelper.h"
#include "tests/jni/TestJvm.h"

namespace {

// Runs `read` with the class and deletes the class reference afterwards.
template <typename Read>
auto withClass(Read read) {
    JNIEnv* env = TestJvm::env();
    jclass cls = env->FindClass(RecordingActivity::kClass);
    auto result = read(env, cls);
    env->DeleteLocalRef(cls);
    return result;
}

}  // namespace

jobject RecordingActivity::staticObject(JNIEnv* env, jclass cls, const char* name, const char* signature) {
    return env->GetStaticObjectField(cls, env->GetStaticFieldID(cls, name, signature));
}

void RecordingActivity::reset() {
    JNIEnv* env = TestJvm::env();
    jclass cls = env->FindClass(kClass);
    env->CallStaticVoidMethod(cls, env->GetStaticMethodID(cls, "reset", "()V"));
    env->ExceptionCheck();  // reset cannot throw; -Xcheck:jni wants the check all the same
    env->DeleteLocalRef(cls);
}

int RecordingActivity::callCount() {
    return withClass([](JNIEnv* env, jclass cls) {
        return env->GetStaticIntField(cls, env->GetStaticFieldID(cls, "callCount", "I"));
    });
}

std::string RecordingActivity::lastMethod() {
    return withClass([](JNIEnv* env, jclass cls) {
        auto method = static_cast<jstring>(staticObject(env, cls, "lastMethod", "Ljava/lang/String;"));
        std::string text = engine::JniHelper::toStdString(env, method);
        env->DeleteLocalRef(method);
        return text;
    });
}

std::vector<std::string> RecordingActivity::lastArgs() {
    return withClass([](JNIEnv* env, jclass cls) {
        auto array = static_cast<jobjectArray>(staticObject(env, cls, "lastArgs", "[Ljava/lang/String;"));
        std::vector<std::string> args;
        for (jsize i = 0; i < env->GetArrayLength(array); ++i) {
            auto arg = static_cast<jstring>(env->GetObjectArrayElement(array, i));
            args.push_back(engine::JniHelper::toStdString(env, arg));
            env->DeleteLocalRef(arg);
        }
        env->DeleteLocalRef(array);
        return args;
    });
}

std::u16string RecordingActivity::lastArgUtf16(size_t index) {
    return withClass([index](JNIEnv* env, jclass cls) {
        auto array = static_cast<jobjectArray>(staticObject(env, cls, "lastArgs", "[Ljava/lang/String;"));
        auto arg = static_cast<jstring>(env->GetObjectArrayElement(array, static_cast<jsize>(index)));
        std::u16string units(static_cast<size_t>(env->GetStringLength(arg)), u'\0');
        env->GetStringRegion(arg, 0, static_cast<jsize>(units.size()),
                             reinterpret_cast<jchar*>(units.data()));
        env->DeleteLocalRef(arg);
        env->DeleteLocalRef(array);
        return units;
    });
}

/*
 * Bridges native code to static Java methods. A call enters invokeStatic, which gets the thread's
 * env, opens a local reference frame, looks the method up, runs the caller's lambda, checks for an
 * exception and pops the frame. Text crosses in both directions through UTF-16, decoded and
 * encoded by the helpers here. The VM pointer is the state shared between threads and must be set
 * before the first call; until then getEnv returns null and calls report false.
 */
#include "engine/platform/JniHelper.h"

#include <pthread.h>

#include <atomic>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Room for the class reference and the text arguments of one call.
constexpr jint kCallFrameCapacity = 8;
constexpr char32_t kReplacement = 0xFFFD;

// Atomic because one thread stores the pointer while others may be reading it in getEnv.
std::atomic<JavaVM*> s_javaVM{nullptr};
// Holds a valid key only after createDetachKey has run, which s_detachKeyOnce limits to one run
// per process.
pthread_key_t s_detachKey;
pthread_once_t s_detachKeyOnce = PTHREAD_ONCE_INIT;

// Runs when a thread that JniHelper attached exits; the key's value is the VM.
void detachExitingThread(void* vm) { static_cast<JavaVM*>(vm)->DetachCurrentThread(); }

void createDetachKey() { pthread_key_create(&s_detachKey, detachExitingThread); }

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one character at text[pos], advancing pos past it. An ill-formed
// sequence yields U+FFFD and consumes only its longest valid prefix, so the
// next character is never swallowed.
char32_t decodeUtf8(const unsigned char* text, size_t& pos) {
    unsigned char lead = text[pos++];
    if (lead < 0x80) return lead;
    int length;
    char32_t code;
    // These bounds apply to the second byte alone. The leads E0, ED, F0 and F4 narrow them, which
    // rejects bad characters before any bits are combined.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        // The mask strips the length marker from the lead byte. For C3 A9 it leaves 3, and the
        // loop below makes (3 << 6) | 0x29 = 0xE9.
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // UTF-16 surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        // Reached by stray continuation bytes (80 to BF), by C0 and C1, which could only start
        // overlong forms, and by F5 to FF. Only the lead itself is consumed.
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        // The terminating zero is outside every allowed range, so text cut off in mid-character
        // stops here and is not read past its end.
        unsigned char byte = text[pos];
        bool allowed = i == 1 ? (byte >= low && byte <= high) : isContinuation(byte);
        // pos still points at the offending byte, so it is decoded afresh: E2 82 41 gives U+FFFD
        // and then 'A'.
        if (!allowed) return kReplacement;
        code = (code << 6) | (byte & 0x3F);
        ++pos;
    }
    return code;
}

void appendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out.push_back(static_cast<char16_t>(code));
        return;
    }
    // The remaining 20 bits are split into two halves of ten. U+1F600 becomes 0xF600, whose halves
    // 0x3D and 0x200 give the pair D83D DE00.
    code -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
}

std::u16string utf8ToUtf16(const char* text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::u16string out;
    size_t pos = 0;
    while (bytes[pos] != 0) appendUtf16(out, decodeUtf8(bytes, pos));
    return out;
}

// Picks the shortest form for the code, so U+20AC takes three bytes, E2 82 AC. Surrogates don't
// arrive here, because decodeUtf16 has already replaced or joined them.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Decodes one character at units[pos], advancing pos; a lone surrogate is U+FFFD.
char32_t decodeUtf16(const std::vector<jchar>& units, size_t& pos) {
    char16_t unit = units[pos++];
    // The size check covers a string that ends in a high surrogate. When the next unit is not a
    // low one, pos stays on it and it is decoded by itself.
    if (isHighSurrogate(unit) && pos < units.size() && isLowSurrogate(units[pos])) {
        char16_t low = units[pos++];
        // Reverses appendUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00);
    }
    return isHighSurrogate(unit) || isLowSurrogate(unit) ? kReplacement : unit;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) { s_javaVM = vm; }

JavaVM* JniHelper::getJavaVM() { return s_javaVM; }

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = s_javaVM;
    if (vm == nullptr) return nullptr;
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) return env;
    // Only a detached thread is worth attaching; any other status is logged and answered with
    // null.
    if (status == JNI_EDETACHED) return attachCurrentThread(vm);
    Log::print("JniHelper: GetEnv failed (%d)", static_cast<int>(status));
    return nullptr;
}

JNIEnv* JniHelper::attachCurrentThread(JavaVM* vm) {
    JNIEnv* env = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        Log::print("JniHelper: could not attach the thread to the Java VM");
        return nullptr;
    }
    pthread_once(&s_detachKeyOnce, createDetachKey);
    // Set only on threads attached here, so a thread that Java created or other code attached is
    // not detached by this key. The value must not be null, or pthreads would skip the destructor
    // at exit.
    pthread_setspecific(s_detachKey, vm);
    return env;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    if (className == nullptr || methodName == nullptr || signature == nullptr) {
        Log::print("JniHelper: static method lookup without a class, name or signature");
        return false;
    }
    JNIEnv* env = getEnv();
    if (env == nullptr) return false;
    jclass classID = env->FindClass(className);
    if (classID == nullptr) {
        // A failed lookup leaves a Java exception pending, and most JNI calls are forbidden until
        // it is cleared.
        env->ExceptionClear();
        Log::print("JniHelper: class %s not found", className);
        return false;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, methodName, signature);
    if (methodID == nullptr) {
        env->ExceptionClear();
        // The caller receives no info on this path, so the class reference has to be dropped here.
        env->DeleteLocalRef(classID);
        Log::print("JniHelper: static method %s.%s%s not found", className, methodName, signature);
        return false;
    }
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

bool JniHelper::invokeStatic(const char* className, const char* methodName, const char* signature,
                             const Invocation& invoke) {
    JNIEnv* env = getEnv();
    if (env == nullptr) return false;
    // The frame must exist before the lookup, so that the class reference belongs to it as well.
    // If the push fails there is no frame to pop, hence the early return.
    if (env->PushLocalFrame(kCallFrameCapacity) != JNI_OK) {
        env->ExceptionClear();
        Log::print("JniHelper: no room for the local references of %s", methodName);
        return false;
    }
    JniMethodInfo info;
    bool called = getStaticMethodInfo(info, className, methodName, signature);
    if (called) {
        invoke(env, info);
        // Also catches an exception left by a failed argument conversion, in which case
        // withJavaArgs has skipped the Java call.
        if (env->ExceptionCheck()) {
            // Describing prints the Java stack trace and clears the exception.
            env->ExceptionDescribe();
            Log::print("JniHelper: %s.%s threw an exception", className, methodName);
            called = false;
        }
    }
    // Popping the frame deletes the class reference and every argument string.
    env->PopLocalFrame(nullptr);
    return called;
}

jstring JniHelper::newString(JNIEnv* env, const char* text) {
    if (text == nullptr) return nullptr;
    // Goes through UTF-16 because NewStringUTF expects Java's modified UTF-8, which encodes
    // characters outside the BMP differently.
    std::u16string units = utf8ToUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string JniHelper::toStdString(JNIEnv* env, jstring text) {
    if (text == nullptr) return {};
    std::vector<jchar> units(static_cast<size_t>(env->GetStringLength(text)));
    // Copies the units into our own buffer, so there is no borrowed Java memory to release.
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    std::string out;
    size_t pos = 0;
    while (pos < units.size()) appendUtf8(out, decodeUtf16(units, pos));
    return out;
}

}  // namespace engine

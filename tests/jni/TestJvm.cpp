/*
 * Starts a HotSpot-style Java VM inside the test process and collects what it prints. The first
 * call to vm() or env() runs createVm(), which passes keepVmOutput() to the VM as its print hook
 * and fills s_env. The hook appends to one mutex-guarded string, which output() copies and
 * clearOutput() empties.
 */
#include "tests/jni/TestJvm.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

struct VmOutput {
    std::mutex mutex;
    std::string text;
};

VmOutput& vmOutput() {
    // Allocated once and not deleted, so the VM can still print while the process destroys its
    // statics.
    static VmOutput* s_output = new VmOutput();
    return *s_output;
}

// The VM's vfprintf hook: keep the text and still show it on stderr.
jint JNICALL keepVmOutput(FILE*, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    char buffer[4096];
    int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    std::fputs(buffer, stderr);
    std::lock_guard<std::mutex> lock(vmOutput().mutex);
    vmOutput().text += buffer;
    return length;
}

JNIEnv* s_env = nullptr;

JavaVM* createVm() {
    std::string classPath = std::string("-Djava.class.path=") + QM_JNI_TEST_CLASSPATH;
    void* hook = nullptr;
    auto function = &keepVmOutput;
    // The option carries a void*, so the function pointer's bytes are copied instead of cast.
    std::memcpy(&hook, &function, sizeof hook);
    JavaVMOption options[] = {
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {classPath.data(), nullptr},
        {const_cast<char*>("vfprintf"), hook},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(sizeof options / sizeof options[0]);
    args.options = options;
    // An option the VM doesn't know makes creation fail instead of being dropped.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&s_env), &args) != JNI_OK) {
        std::fprintf(stderr, "TestJvm: JNI_CreateJavaVM failed\n");
        std::abort();
    }
    return vm;
}

}  // namespace

JavaVM* TestJvm::vm() {
    static JavaVM* s_vm = createVm();
    return s_vm;
}

JNIEnv* TestJvm::env() {
    // Must come first: creating the VM is what sets s_env.
    vm();
    return s_env;
}

std::string TestJvm::output() {
    std::lock_guard<std::mutex> lock(vmOutput().mutex);
    return vmOutput().text;
}

void TestJvm::clearOutput() {
    std::lock_guard<std::mutex> lock(vmOutput().mutex);
    vmOutput().text.clear();
}

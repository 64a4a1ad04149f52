#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/JniHelper.h"
#include "engine/platform/Log.h"
#include "game/bridge/NativeAdapter.h"
#include "tests/jni/JniTest.h"
#include "tests/jni/RecordingActivity.h"

using engine::JniHelper;
using engine::JniMethodInfo;
using engine::Log;

TEST(JniHelperWithoutVmTest, AnswersNothing) {
    JniHelper::setJavaVM(nullptr);
    JniMethodInfo info;
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, RecordingActivity::kClass, "rateApp", "()V"));
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(RecordingActivity::kClass, "rateApp", "()V"));
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(RecordingActivity::kClass, "isAppInstalled",
                                                    "(Ljava/lang/String;)Z",
                                                    RecordingActivity::kInstalledApp));
}

using JniHelperTest = JniTest;

TEST_F(JniHelperTest, FindsAStaticMethod) {
    JniMethodInfo info;
    ASSERT_TRUE(
        JniHelper::getStaticMethodInfo(info, RecordingActivity::kClass, "openLink", "(Ljava/lang/String;)V"));
    EXPECT_EQ(info.env, env());
    EXPECT_NE(info.classID, nullptr);
    EXPECT_NE(info.methodID, nullptr);
    env()->DeleteLocalRef(info.classID);
}

struct LookupCase {
    const char* name;
    const char* className;
    const char* methodName;
    const char* signature;
    const char* logLine;
};

class JniHelperLookupTest : public JniTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(JniHelperLookupTest, FailsAndClearsTheException) {
    const LookupCase& lookup = GetParam();
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, lookup.className, lookup.methodName, lookup.signature));
    EXPECT_FALSE(env()->ExceptionCheck());
    EXPECT_EQ(info.classID, nullptr);
    EXPECT_TRUE(Log::contains(lookup.logLine)) << lookup.logLine;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, JniHelperLookupTest,
    ::testing::Values(
        LookupCase{"MissingClass", "studio/quorro/mindrung/NoSuchActivity", "rateApp", "()V",
                   "JniHelper: class studio/quorro/mindrung/NoSuchActivity not found"},
        LookupCase{"MissingMethod", RecordingActivity::kClass, "shareApp", "()V",
                   "JniHelper: static method studio/quorro/mindrung/AppActivity.shareApp()V not found"},
        LookupCase{"OtherSignature", RecordingActivity::kClass, "openLink", "()V",
                   "JniHelper: static method studio/quorro/mindrung/AppActivity.openLink()V not found"},
        LookupCase{"InstanceMethod", "studio/quorro/mindrung/MismatchedActivity", "rateApp", "()V",
                   "MismatchedActivity.rateApp()V not found"},
        LookupCase{"NullName", RecordingActivity::kClass, nullptr, "()V",
                   "without a class, name or signature"}),
    [](const auto& info) { return std::string(info.param.name); });

// Game text (UTF-8) and the same text as Java holds it (UTF-16).
struct TextCase {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

class JniHelperTextTest : public JniTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(JniHelperTextTest, ConvertsBothWays) {
    const TextCase& text = GetParam();
    jstring java = JniHelper::newString(env(), text.utf8.c_str());
    ASSERT_NE(java, nullptr);
    std::u16string units(static_cast<size_t>(env()->GetStringLength(java)), u'\0');
    env()->GetStringRegion(java, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    EXPECT_EQ(units, text.utf16);
    EXPECT_EQ(JniHelper::toStdString(env(), java), text.utf8);
    env()->DeleteLocalRef(java);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JniHelperTextTest,
    ::testing::Values(TextCase{"Empty", "", u""}, TextCase{"Ascii", "Play again", u"Play again"},
                      TextCase{"Vietnamese", "Cập nhật để có những tính năng mới nhất bạn nhé",
                               u"Cập nhật để có những tính năng mới nhất bạn nhé"},
                      // A 4-byte character becomes the surrogate pair D83D DE00.
                      TextCase{"Emoji", "Vui \xF0\x9F\x98\x80!", u"Vui \xD83D\xDE00!"},
                      TextCase{"LastCodePoint", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
                      TextCase{"ThreeByteEdge", "\xEF\xBF\xBF\xE0\xA0\x80", u"\xFFFF\x0800"}),
    [](const auto& info) { return std::string(info.param.name); });

class JniHelperBadUtf8Test : public JniTest, public ::testing::WithParamInterface<TextCase> {};

// Each ill-formed sequence becomes one U+FFFD and the text around it survives.
TEST_P(JniHelperBadUtf8Test, BecomesReplacementCharacters) {
    jstring java = JniHelper::newString(env(), GetParam().utf8.c_str());
    std::u16string units(static_cast<size_t>(env()->GetStringLength(java)), u'\0');
    env()->GetStringRegion(java, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    EXPECT_EQ(units, GetParam().utf16);
    env()->DeleteLocalRef(java);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JniHelperBadUtf8Test,
    ::testing::Values(TextCase{"StrayContinuation", "a\x80z", u"a\xFFFDz"},
                      TextCase{"TruncatedAtEnd", "a\xE1\xBA", u"a\xFFFD"},
                      TextCase{"TruncatedBeforeAscii", "\xF0\x9F\x98z", u"\xFFFDz"},
                      TextCase{"Overlong", "\xC0\xAF\xE0\x80\xAF", u"\xFFFD\xFFFD\xFFFD\xFFFD\xFFFD"},
                      TextCase{"EncodedSurrogate", "\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},
                      TextCase{"AboveUnicode", "\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},
                      TextCase{"InvalidLead", "\xFF\xFEok", u"\xFFFD\xFFFDok"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JniHelperTest, LoneSurrogatesBecomeReplacementCharacters) {
    const jchar units[] = {u'a', 0xD83D, u'b', 0xDE00, 0xD83D};
    jstring java = env()->NewString(units, 5);
    EXPECT_EQ(JniHelper::toStdString(env(), java),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\xEF\xBF\xBD");
    env()->DeleteLocalRef(java);
}

TEST_F(JniHelperTest, NullTextsMapToNullAndEmpty) {
    EXPECT_EQ(JniHelper::newString(env(), nullptr), nullptr);
    EXPECT_EQ(JniHelper::toStdString(env(), nullptr), "");
}

jint javaThreadCount(JNIEnv* env) {
    jclass thread = env->FindClass("java/lang/Thread");
    jint count = env->CallStaticIntMethod(thread, env->GetStaticMethodID(thread, "activeCount", "()I"));
    env->ExceptionCheck();  // activeCount cannot throw; -Xcheck:jni wants the check all the same
    env->DeleteLocalRef(thread);
    return count;
}

// A thread the VM does not know is attached for its calls and detached when it ends.
TEST_F(JniHelperTest, AttachesAndDetachesAnotherThread) {
    jint before = javaThreadCount(env());
    bool attached = false;
    std::thread worker([&] {
        attached = JniHelper::getEnv() != nullptr;
        NativeAdapter::rate();
    });
    worker.join();
    EXPECT_TRUE(attached);
    EXPECT_EQ(RecordingActivity::callCount(), 1);
    EXPECT_EQ(javaThreadCount(env()), before);
}

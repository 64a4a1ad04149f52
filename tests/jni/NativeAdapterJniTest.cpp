#include <gtest/gtest.h>

#include <tuple>

#include "engine/platform/Log.h"
#include "game/bridge/NativeAdapter.h"
#include "tests/jni/ActivityCallCase.h"
#include "tests/jni/JniTest.h"
#include "tests/jni/RecordingActivity.h"

using engine::Log;

class NativeAdapterJniCallTest : public JniTest, public ::testing::WithParamInterface<ActivityCallCase> {};

TEST_P(NativeAdapterJniCallTest, ReachesTheActivityMethodWithItsArguments) {
    GetParam().call();
    EXPECT_EQ(RecordingActivity::callCount(), 1);
    EXPECT_EQ(RecordingActivity::lastMethod(), GetParam().method);
    EXPECT_EQ(RecordingActivity::lastArgs(), GetParam().args);
}

// Every call deletes its local references: repeated calls from one native frame
// would otherwise pass the VM's local reference capacity and make it warn.
TEST_P(NativeAdapterJniCallTest, LeavesNoLocalReferenceBehind) {
    for (int i = 0; i < 100; ++i) GetParam().call();
    EXPECT_EQ(RecordingActivity::callCount(), 100);
}

INSTANTIATE_TEST_SUITE_P(AllCalls, NativeAdapterJniCallTest, ::testing::ValuesIn(ActivityCallCase::all()),
                         ActivityCallCaseName());

using NativeAdapterJniTest = JniTest;

TEST_F(NativeAdapterJniTest, IsAppInstalledGivesTheJavaAnswer) {
    EXPECT_TRUE(NativeAdapter::isAppInstalled(RecordingActivity::kInstalledApp));
    EXPECT_FALSE(NativeAdapter::isAppInstalled("com.quorro.missing"));
    EXPECT_EQ(RecordingActivity::callCount(), 2);
}

TEST_F(NativeAdapterJniTest, ShowAlertHandsJavaTheVietnameseTextUnchanged) {
    NativeAdapter::showAlert("Cập nhật để có những tính năng mới nhất bạn nhé", "Cập nhật", "x", false);
    ASSERT_EQ(RecordingActivity::lastArgs().size(), 4u);
    EXPECT_EQ(RecordingActivity::lastArgUtf16(0), u"Cập nhật để có những tính năng mới nhất bạn nhé");
    EXPECT_EQ(RecordingActivity::lastArgUtf16(1), u"Cập nhật");
}

TEST_F(NativeAdapterJniTest, NullTextIsSkippedBeforeJava) {
    NativeAdapter::install(nullptr);
    EXPECT_FALSE(NativeAdapter::isAppInstalled(nullptr));
    EXPECT_EQ(RecordingActivity::callCount(), 0);
    EXPECT_TRUE(Log::contains("NativeAdapter: install skipped, a text argument is null"));
}

// An activity class that is missing, has the methods in other shapes, or whose
// methods throw: each call does nothing, answers false and leaves no exception.
class NativeAdapterBrokenActivityTest
    : public JniTest,
      public ::testing::WithParamInterface<std::tuple<std::string, ActivityCallCase>> {};

TEST_P(NativeAdapterBrokenActivityTest, CallDoesNothing) {
    const std::string& activity = std::get<0>(GetParam());
    NativeAdapter::setActivityClass(activity.c_str());
    std::get<1>(GetParam()).call();
    EXPECT_FALSE(NativeAdapter::isAppInstalled(RecordingActivity::kInstalledApp));
    EXPECT_FALSE(env()->ExceptionCheck());
    EXPECT_EQ(RecordingActivity::callCount(), 0);
    EXPECT_TRUE(Log::contains(activity)) << "the failed call is logged";
}

INSTANTIATE_TEST_SUITE_P(
    Activities, NativeAdapterBrokenActivityTest,
    ::testing::Combine(::testing::Values(std::string("studio/quorro/mindrung/NoSuchActivity"),
                                         std::string("studio/quorro/mindrung/MismatchedActivity"),
                                         std::string("studio/quorro/mindrung/ThrowingActivity")),
                       ::testing::ValuesIn(ActivityCallCase::all())),
    [](const auto& info) {
        const std::string& path = std::get<0>(info.param);
        return path.substr(path.rfind('/') + 1) + "_" + std::get<1>(info.param).name;
    });

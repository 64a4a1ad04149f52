#include <gtest/gtest.h>

#include "engine/platform/JniHelper.h"
#include "engine/platform/Log.h"
#include "game/bridge/NativeAdapter.h"
#include "plugins/activity/DesktopActivity.h"
#include "tests/jni/ActivityCallCase.h"

using engine::Log;
using plugins::DesktopActivity;

// NativeAdapter on the desktop host: no Java VM, every call goes to the stand-in.
class NativeAdapterDesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::JniHelper::setJavaVM(nullptr);
        // A JNI test run earlier in the process may have left another class.
        NativeAdapter::setActivityClass(NativeAdapter::kActivityClass);
        activity().clearCalls();
        activity().setInstalledApps({});
        Log::startCapture();
    }
    void TearDown() override { Log::stopCapture(); }

    static DesktopActivity& activity() { return DesktopActivity::getInstance(); }
};

class NativeAdapterDesktopCallTest : public NativeAdapterDesktopTest,
                                     public ::testing::WithParamInterface<ActivityCallCase> {};

TEST_P(NativeAdapterDesktopCallTest, RecordsAndLogsTheActivityCall) {
    GetParam().call();
    std::vector<DesktopActivity::Call> expected = {{GetParam().method, GetParam().args}};
    EXPECT_EQ(activity().getCalls(), expected);
    EXPECT_TRUE(Log::contains("DesktopActivity: " + GetParam().method + "("));
}

INSTANTIATE_TEST_SUITE_P(AllCalls, NativeAdapterDesktopCallTest, ::testing::ValuesIn(ActivityCallCase::all()),
                         ActivityCallCaseName());

TEST_F(NativeAdapterDesktopTest, RecordsCallsInOrder) {
    NativeAdapter::openLinkWebView("https://quorro.studio");
    NativeAdapter::install("https://quorro.studio/app");
    NativeAdapter::closeWebView();
    std::vector<DesktopActivity::Call> expected = {
        {"openLinkWebView", {"https://quorro.studio"}},
        {"openLink", {"https://quorro.studio/app"}},
        {"closeWebView", {}},
    };
    EXPECT_EQ(activity().getCalls(), expected);
}

TEST_F(NativeAdapterDesktopTest, IsAppInstalledAnswersFromTheInstalledList) {
    activity().setInstalledApps({"com.quorro.one", "com.quorro.two"});
    EXPECT_TRUE(NativeAdapter::isAppInstalled("com.quorro.one"));
    EXPECT_TRUE(NativeAdapter::isAppInstalled("com.quorro.two"));
    EXPECT_FALSE(NativeAdapter::isAppInstalled("com.quorro.three"));
    EXPECT_FALSE(NativeAdapter::isAppInstalled(""));
    EXPECT_FALSE(NativeAdapter::isAppInstalled("com.quorro.on")) << "a prefix is another app";

    activity().setInstalledApps({"com.quorro.three"});
    EXPECT_FALSE(NativeAdapter::isAppInstalled("com.quorro.one")) << "a new list replaces the old one";
    EXPECT_TRUE(NativeAdapter::isAppInstalled("com.quorro.three"));
}

struct NullTextCase {
    const char* name;
    std::function<void()> call;
    const char* function;
};

class NativeAdapterNullTextTest : public NativeAdapterDesktopTest,
                                  public ::testing::WithParamInterface<NullTextCase> {};

TEST_P(NativeAdapterNullTextTest, IsLoggedAndSkipped) {
    GetParam().call();
    EXPECT_TRUE(activity().getCalls().empty());
    EXPECT_TRUE(Log::contains(std::string("NativeAdapter: ") + GetParam().function +
                              " skipped, a text argument is null"));
}

INSTANTIATE_TEST_SUITE_P(
    Calls, NativeAdapterNullTextTest,
    ::testing::Values(
        NullTextCase{"Install", [] { NativeAdapter::install(nullptr); }, "install"},
        NullTextCase{"IsAppInstalled", [] { EXPECT_FALSE(NativeAdapter::isAppInstalled(nullptr)); },
                     "isAppInstalled"},
        NullTextCase{"AlertText1", [] { NativeAdapter::showAlert(nullptr, "b", "c", false); }, "showAlert"},
        NullTextCase{"AlertText2", [] { NativeAdapter::showAlert("a", nullptr, "c", false); }, "showAlert"},
        NullTextCase{"AlertLink", [] { NativeAdapter::showAlert("a", "b", nullptr, false); }, "showAlert"},
        NullTextCase{"WebView", [] { NativeAdapter::openLinkWebView(nullptr); }, "openLinkWebView"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NativeAdapterDesktopTest, EmptyActivityClassIsRefused) {
    NativeAdapter::setActivityClass("");
    NativeAdapter::setActivityClass(nullptr);
    EXPECT_EQ(NativeAdapter::getActivityClass(), NativeAdapter::kActivityClass);
    EXPECT_TRUE(Log::contains("NativeAdapter: activity class not changed"));
}

#include "tests/jni/JniTest.h"

#include "engine/platform/JniHelper.h"
#include "engine/platform/Log.h"
#include "game/bridge/NativeAdapter.h"
#include "plugins/activity/DesktopActivity.h"
#include "tests/jni/RecordingActivity.h"

void JniTest::SetUp() {
    engine::JniHelper::setJavaVM(TestJvm::vm());
    NativeAdapter::setActivityClass(NativeAdapter::kActivityClass);
    RecordingActivity::reset();
    plugins::DesktopActivity::getInstance().clearCalls();
    TestJvm::clearOutput();
    engine::Log::startCapture();
}

void JniTest::TearDown() {
    EXPECT_FALSE(env()->ExceptionCheck());
    EXPECT_EQ(TestJvm::output().find("WARNING"), std::string::npos) << TestJvm::output();
    EXPECT_TRUE(plugins::DesktopActivity::getInstance().getCalls().empty())
        << "the desktop stand-in was used while a Java VM is set";
    engine::Log::stopCapture();
    engine::JniHelper::setJavaVM(nullptr);
}

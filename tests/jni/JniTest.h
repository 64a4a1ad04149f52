#pragma once

#include <gtest/gtest.h>

#include "tests/jni/TestJvm.h"

// A test with the Java VM handed to JniHelper, the Java test activity reset and
// the log captured. Afterwards no exception may be pending and the VM must not
// have printed a warning (-Xcheck:jni reports misuse and leaked local references).
class JniTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    JNIEnv* env() const { return TestJvm::env(); }
};

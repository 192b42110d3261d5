// The JNI bridge against a real JVM: each call's arguments as the Java host
// received them, the no-op when the class or a method is missing, nothing
// left pending when the host throws, threads the JVM does not know, and the
// shared library a host loads.
#include "platform/jni/JniHostBridge.h"

#include "support/jni/TestJvm.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

using testsupport::TestJvm;

constexpr const char* kRecordingHost = "org/tessellon/test/RecordingHost";

class JniHostBridgeTest : public ::testing::Test {
protected:
    // The JVM runs with -Xcheck:jni, which reports misuse of JNI (a call
    // with an exception pending, unchecked exceptions, local references
    // piling up) on standard output; a test fails on any such report.
    void SetUp() override {
        ASSERT_NE(TestJvm::vm(), nullptr) << "the test JVM did not start";
        takeCalls();
        testing::internal::CaptureStdout();
    }
    void TearDown() override {
        std::string reports = testing::internal::GetCapturedStdout();
        EXPECT_EQ(reports.find("WARNING"), std::string::npos) << reports;
        ASSERT_NE(TestJvm::env(), nullptr);
        EXPECT_FALSE(TestJvm::env()->ExceptionCheck()) << "a Java exception was left pending";
    }

    // What the Java side received since the last look, one call a line.
    static std::string takeCalls() {
        return TestJvm::callStaticString(kRecordingHost, "takeCalls");
    }

    // Makes all four calls, as the game would.
    static void callAll(JniHostBridge& bridge) {
        bridge.showAdmob(true);
        bridge.showIntertitial();
        bridge.showLeaderboards();
        bridge.submitScore(3, 120);
    }
};

TEST_F(JniHostBridgeTest, EachCallReachesItsStaticMethodWithItsArguments) {
    JniHostBridge bridge(TestJvm::vm(), "org.tessellon.test.RecordingHost");
    EXPECT_EQ(bridge.getClassName(), kRecordingHost);
    callAll(bridge);
    bridge.showAdmob(false);
    bridge.submitScore(6, 2147483647);
    bridge.submitScore(0, -2147483647 - 1);
    EXPECT_EQ(takeCalls(), "showAdmob true\n"
                           "showIntertitial\n"
                           "showLeaderboards\n"
                           "submitScore 3 120\n"
                           "showAdmob false\n"
                           "submitScore 6 2147483647\n"
                           "submitScore 0 -2147483648\n");
}

TEST_F(JniHostBridgeTest, AMissingClassOrMethodMakesTheCallANoOp) {
    JniHostBridge absent(TestJvm::vm(), "org.tessellon.test.NoSuchHost");
    callAll(absent);
    EXPECT_FALSE(TestJvm::env()->ExceptionCheck());
    EXPECT_EQ(takeCalls(), "");

    // Only the method that matches name, signature and staticness is called.
    JniHostBridge partial(TestJvm::vm(), "org/tessellon/test/PartialHost");
    callAll(partial);
    EXPECT_FALSE(TestJvm::env()->ExceptionCheck());
    EXPECT_EQ(takeCalls(), "partial showIntertitial\n");

    // And the JVM is none the worse: a sound host still gets its calls.
    JniHostBridge sound(TestJvm::vm(), kRecordingHost);
    sound.showIntertitial();
    EXPECT_EQ(takeCalls(), "showIntertitial\n");
}

TEST_F(JniHostBridgeTest, EveryCallReleasesItsLocalReferences) {
    // The test thread has no Java frame to free them, so a leak of one
    // reference a call passes the checker's capacity long before the end.
    JniHostBridge bridge(TestJvm::vm(), kRecordingHost);
    JniHostBridge absent(TestJvm::vm(), "org/tessellon/test/NoSuchHost");
    for (int i = 0; i < 100; ++i) {
        bridge.showIntertitial();
        absent.showIntertitial();
    }
    EXPECT_EQ(takeCalls().size(), 100 * std::string("showIntertitial\n").size());
}

TEST_F(JniHostBridgeTest, WhatTheHostThrowsIsNotLeftPending) {
    JniHostBridge throwing(TestJvm::vm(), "org.tessellon.test.ThrowingHost");
    throwing.submitScore(2, 9);
    EXPECT_FALSE(TestJvm::env()->ExceptionCheck());
    throwing.submitScore(2, 10);
    EXPECT_EQ(takeCalls(), "throwing submitScore 2 9\nthrowing submitScore 2 10\n");
}

TEST_F(JniHostBridgeTest, AThreadTheJvmDoesNotKnowIsAttachedForTheCallOnly) {
    JniHostBridge bridge(TestJvm::vm(), kRecordingHost);
    jint afterwards = JNI_OK;
    std::thread other([&] {
        bridge.submitScore(5, 77);
        void* env = nullptr;
        afterwards = TestJvm::vm()->GetEnv(&env, JNI_VERSION_1_6);
    });
    other.join();
    EXPECT_EQ(afterwards, JNI_EDETACHED);
    EXPECT_EQ(takeCalls(), "submitScore 5 77\n");
}

TEST_F(JniHostBridgeTest, TheEntryHookMakesTheBridgeToTheConfiguredHostClass) {
    auto made = JniHostBridge::create(TestJvm::env());
    auto* bridge = dynamic_cast<JniHostBridge*>(made.get());
    ASSERT_NE(bridge, nullptr);
    std::string expected = JniHostBridge::defaultHostClass();
    std::replace(expected.begin(), expected.end(), '.', '/');
    EXPECT_EQ(bridge->getClassName(), expected);
    EXPECT_EQ(JniHostBridge::create(nullptr), nullptr);
}

TEST_F(JniHostBridgeTest, AJavaHostLoadsTheSharedLibraryAndItsOnLoadAccepts) {
    // System.load fails if the library does not link or JNI_OnLoad answers
    // with a version the JVM does not support.
    std::string thrown;
    EXPECT_TRUE(
        TestJvm::callStaticWithString(kRecordingHost, "load", TESSELLON_ANDROID_LIBRARY, thrown))
        << thrown;
}

} // namespace

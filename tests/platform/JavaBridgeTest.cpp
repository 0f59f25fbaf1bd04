#include <gtest/gtest.h>

#include <memory>

#include "platform/java/FakeJavaClass.h"
#include "platform/java/JavaBridge.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaProxy.h"

namespace {

using namespace Engine::Platform;

class JavaBridgeTest : public ::testing::Test {
protected:
    void TearDown() override { JavaBridge::ClearFakeClasses(); }
};

TEST_F(JavaBridgeTest, AbsentClassReportsClassNotFoundForEveryKindOfCall) {
    const JavaClass clock("android.os.SystemClock");
    EXPECT_FALSE(clock.IsPresent());
    for (const JavaResult& result : {clock.CallStatic("elapsedRealtime"), clock.GetStatic("SDK_INT"), clock.New()}) {
        EXPECT_FALSE(result.Ok());
        EXPECT_EQ(result.Failure(), JavaFailure::ClassNotFound);
        EXPECT_NE(result.Error().find("android.os.SystemClock"), std::string::npos);
    }
    try {
        (void)clock.CallStatic("elapsedRealtime").Long();
        FAIL() << "a typed read of a failed call must throw";
    } catch (const JavaError& error) {
        EXPECT_EQ(error.Failure(), JavaFailure::ClassNotFound);
    }
}

TEST_F(JavaBridgeTest, FakeClassAnswersStaticCallsFieldsAndRecordsArguments) {
    auto fake = std::make_shared<FakeJavaClass>("android.os.SystemClock");
    fake->On("elapsedRealtime", [](const JavaArgs&) { return JavaValue(std::int64_t{123456}); });
    fake->On("sum",
             [](const JavaArgs& args) { return JavaValue(*args[0].TryGet<std::int32_t>() + *args[1].TryGet<std::int32_t>()); });
    fake->SetField("SDK_INT", 33);
    JavaBridge::RegisterFakeClass("android.os.SystemClock", fake);

    const JavaClass clock("android.os.SystemClock");
    ASSERT_TRUE(clock.IsPresent());
    EXPECT_EQ(clock.CallStatic("elapsedRealtime").Long(), 123456);
    EXPECT_EQ(clock.CallStatic("sum", {2, 3}).Int(), 5);
    EXPECT_EQ(clock.GetStatic("SDK_INT").Int(), 33);

    const auto calls = fake->CallsOf("sum");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Args, (JavaArgs{2, 3}));
    // The same number as a long is another Java type.
    EXPECT_NE(calls[0].Args[0], JavaValue(std::int64_t{2}));
}

TEST_F(JavaBridgeTest, FailuresOfAPresentClassAreReportedByKind) {
    auto fake = std::make_shared<FakeJavaClass>("com.example.Thing");
    fake->On("explode", [](const JavaArgs&) -> JavaValue {
        throw JavaError(JavaFailure::JavaException, "java.lang.IllegalStateException");
    });
    fake->On("name", [](const JavaArgs&) { return JavaValue("thing"); });
    JavaBridge::RegisterFakeClass("com.example.Thing", fake);
    const JavaClass thing("com.example.Thing");

    EXPECT_EQ(thing.CallStatic("missing").Failure(), JavaFailure::MemberNotFound);
    EXPECT_EQ(thing.GetStatic("MISSING").Failure(), JavaFailure::MemberNotFound);
    const JavaResult exploded = thing.CallStatic("explode");
    EXPECT_EQ(exploded.Failure(), JavaFailure::JavaException);
    EXPECT_EQ(exploded.Error(), "java.lang.IllegalStateException");
    EXPECT_EQ(thing.CallStatic("name").String(), "thing");
    try {
        (void)thing.CallStatic("name").Int();
        FAIL() << "reading a String as an int must throw";
    } catch (const JavaError& error) {
        EXPECT_EQ(error.Failure(), JavaFailure::WrongType);
    }
}

TEST_F(JavaBridgeTest, ObjectsAndProxiesCrossTheBridgeBothWays) {
    // A Java method that takes a callback object and calls it back, as a consent library does.
    auto library = std::make_shared<FakeJavaClass>("com.example.Library");
    library->On("load", [](const JavaArgs& args) {
        JavaObject callback = *args.at(0).TryGet<JavaObject>();
        callback->Call("onLoaded", {std::string("ok"), 7}).ThrowIfFailed();
        return JavaValue();
    });
    auto activity = JavaProxy::Create("android.app.Activity");
    activity->On("getSystemService",
                 [](const JavaArgs& args) { return JavaValue(*args[0].TryGet<std::string>() == "vibrator"); });
    library->SetField("current", JavaObject(activity));
    JavaBridge::RegisterFakeClass("com.example.Library", library);

    auto callback = JavaProxy::Create("com.example.Callback");
    std::string received;
    callback->On("onLoaded", [&](const JavaArgs& args) {
        received = *args[0].TryGet<std::string>() + std::to_string(*args[1].TryGet<std::int32_t>());
        return JavaValue();
    });
    const JavaClass libraryClass("com.example.Library");
    ASSERT_TRUE(libraryClass.CallStatic("load", {JavaObject(callback)}).Ok());
    EXPECT_EQ(received, "ok7");

    const JavaObject current = libraryClass.GetStatic("current").Object();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->ClassName(), "android.app.Activity");
    EXPECT_TRUE(current->Call("getSystemService", {"vibrator"}).Bool());
    EXPECT_EQ(activity->Calls().size(), 1u);
}

}  // namespace

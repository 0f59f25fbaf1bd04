#include "foundation/reflection/ReflectionHelper.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/reflection/SerializableType.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace Velmora::Core {
namespace {

struct StartupMarker {
    int order = 0;
};

std::vector<std::string> called;

struct Publisher {
    std::map<std::string, std::function<void()>> handlers;
    void Raise() {
        for (auto& [key, handler] : handlers) handler();
    }
};

void RegisterTestTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ReflectedType counter;
    counter.FullName = "Tests.Reflection.Counter";
    counter.Module = "tests";
    counter.Properties.push_back({"Answer", true, true, [](const std::any&) { return std::any(42); }});
    counter.Methods.push_back({"Twice", false, true, {}, {}, [](const std::any&, const std::vector<std::any>& args) {
                                   return std::any(std::any_cast<int>(args.at(0)) * 2);
                               }});
    counter.Methods.push_back({"Hidden", true, false, {typeid(StartupMarker)}, {StartupMarker{7}},
                               [](const std::any&, const std::vector<std::any>&) {
                                   called.push_back("Hidden");
                                   return std::any();
                               }});
    counter.Methods.push_back({"Visible", true, true, {typeid(StartupMarker)}, {StartupMarker{1}},
                               [](const std::any&, const std::vector<std::any>&) {
                                   called.push_back("Visible");
                                   return std::any();
                               }});
    counter.Methods.push_back({"OnRaised", false, true, {}, {}, [](const std::any&, const std::vector<std::any>&) {
                                   called.push_back("OnRaised");
                                   return std::any();
                               }});
    counter.Attributes.push_back(typeid(StartupMarker));
    ReflectionHelper::RegisterType(counter);

    ReflectedType publisher;
    publisher.FullName = "Tests.Reflection.Publisher";
    publisher.Module = "tests";
    publisher.Events.push_back({"Raised",
                                [](const std::any& target, const std::function<void()>& handler, const std::string& key) {
                                    std::any_cast<Publisher*>(target)->handlers[key] = handler;
                                },
                                [](const std::any& target, const std::string& key) { std::any_cast<Publisher*>(target)->handlers.erase(key); }});
    ReflectionHelper::RegisterType(publisher);
}

TEST(ReflectionHelper, FindsByNameAndRemembersAFailedLookUp) {
    RegisterTestTypes();
    EXPECT_NE(ReflectionHelper::FindType("Tests.Reflection.Counter", false), nullptr);
    EXPECT_EQ(ReflectionHelper::FindType("Counter", false), nullptr);
    EXPECT_NE(ReflectionHelper::FindType("Counter", true), nullptr);

    Testing::LogCapture capture;
    EXPECT_EQ(ReflectionHelper::FindType("Tests.Reflection.Late", false), nullptr);
    ReflectedType late;
    late.FullName = "Tests.Reflection.Late";
    late.Module = "late";
    ReflectionHelper::RegisterType(late);
    // Cached: the type declared after the failed look-up stays unfound.
    EXPECT_EQ(ReflectionHelper::FindType("Tests.Reflection.Late", false), nullptr);
    EXPECT_EQ(ReflectionHelper::FindAllTypes("Late", true).size(), 1u);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "Reflection: Failed to find type Tests.Reflection.Late"));
}

TEST(ReflectionHelper, PropertiesMethodsMarkersAndEvents) {
    RegisterTestTypes();
    called.clear();
    EXPECT_EQ(std::any_cast<int>(ReflectionHelper::GetProperty("Tests.Reflection.Counter", "Answer", {})), 42);
    EXPECT_FALSE(ReflectionHelper::GetProperty("Tests.Reflection.Counter", "Missing", {}).has_value());
    EXPECT_EQ(std::any_cast<int>(ReflectionHelper::Invoke("Tests.Reflection.Counter", "Twice", {}, {std::any(4)})), 8);
    const auto twice = ReflectionHelper::GetCompiledMethod<int, int>(std::any(1), "Twice", "Tests.Reflection.Counter");
    EXPECT_EQ(twice(5), 10);
    EXPECT_THROW((ReflectionHelper::GetCompiledMethod<int, int>({}, "Twice", "Tests.Reflection.Counter")), std::invalid_argument);

    const auto marked = ReflectionHelper::GetMethods<StartupMarker>();
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0]->Name, "Hidden");
    EXPECT_EQ(ReflectionHelper::GetMethodsAndAttributes<StartupMarker>().at(0).second.order, 7);
    EXPECT_EQ(ReflectionHelper::GetTypesWithAttribute<StartupMarker>().size(), 1u);
    ReflectionHelper::InvokeMethodsWithAttribute<StartupMarker>();
    EXPECT_EQ(called, std::vector<std::string>{"Hidden"});

    Publisher publisher;
    int target = 0;
    ReflectionHelper::AddEventHandler("Tests.Reflection.Publisher", "Raised", std::any(&publisher), "Tests.Reflection.Counter", "OnRaised",
                                      std::any(static_cast<void*>(&target)));
    publisher.Raise();
    ReflectionHelper::RemoveEventHandler("Tests.Reflection.Publisher", "Raised", std::any(&publisher), "Tests.Reflection.Counter",
                                         "OnRaised", std::any(static_cast<void*>(&target)));
    publisher.Raise();
    EXPECT_EQ(called, (std::vector<std::string>{"Hidden", "OnRaised"}));

    SerializableType stored(ReflectionHelper::FindType("Tests.Reflection.Counter", false));
    stored.OnBeforeSerialize();
    SerializableType read;
    read.SetDataStr(stored.DataStr());
    read.OnAfterDeserialize();
    EXPECT_TRUE(read.Equals(stored));
}

}  // namespace
}  // namespace Velmora::Core

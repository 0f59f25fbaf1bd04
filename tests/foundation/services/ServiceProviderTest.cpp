#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/services/IServiceImplementation.h"
#include "foundation/services/ServiceImplementationHolder.h"
#include "foundation/services/ServiceProvider.h"
#include "foundation/services/ServicesRegistererBehaviour.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

using Velmora::Core::ServiceImplementationHolder;
using Velmora::Core::ServiceProvider;
using Velmora::Core::Testing::FoundationPlayer;
using Velmora::Core::Testing::LogCapture;

class IClockService {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Tests.IClockService";
    virtual ~IClockService() = default;
    virtual std::string Name() const = 0;
};

// Records the hooks it hears.
class NamedClock : public IClockService, public Velmora::Core::IServiceImplementation {
public:
    explicit NamedClock(std::string name_ = "default") : name(std::move(name_)) {}
    std::string Name() const override { return name; }
    void SetSelfAsImplementation() override;
    void OnSetAsImplementation(const std::any& previous) override {
        const auto* was = std::any_cast<IClockService*>(&previous);
        heard.push_back("set after " + (was != nullptr && *was != nullptr ? (*was)->Name() : std::string("none")));
    }
    void OnRemovedAsImplementation() override { heard.push_back("removed"); }

    std::string name;
    std::vector<std::string> heard;
};

using Clocks = ServiceProvider<IClockService, NamedClock>;

void NamedClock::SetSelfAsImplementation() { Clocks::SetImplementation(this); }

class ServiceProviderTest : public ::testing::Test {
protected:
    FoundationPlayer player;
};

TEST_F(ServiceProviderTest, TheDefaultServesUntilReplacedAndComesBackOnNullOrReset) {
    NamedClock* fallback = Clocks::DefaultImplementation();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(Clocks::Implementation(), fallback);
    ASSERT_FALSE(fallback->heard.empty());
    EXPECT_EQ(fallback->heard.back(), "set after none") << "installed when first used, or again when this runtime booted";
    fallback->heard = {"set after none"};

    NamedClock custom("custom");
    struct Step {
        const char* name;
        IClockService* set;  // null: reset
        IClockService* expected;
        std::vector<std::string> fallbackHeard;
        std::vector<std::string> customHeard;
    };
    const std::vector<Step> steps = {
        {"replaced", &custom, &custom, {"set after none", "removed"}, {"set after default"}},
        {"the same again calls no hook", &custom, &custom, {"set after none", "removed"}, {"set after default"}},
        {"null restores the default", nullptr, fallback, {"set after none", "removed", "set after custom"}, {"set after default", "removed"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Clocks::SetImplementation(step.set);
        EXPECT_EQ(Clocks::Implementation(), step.expected);
        EXPECT_EQ(fallback->heard, step.fallbackHeard);
        EXPECT_EQ(custom.heard, step.customHeard);
    }
    Clocks::SetImplementation(&custom);
    Clocks::ResetImplementation();
    EXPECT_EQ(Clocks::Implementation(), fallback);
}

class IScoreService {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Tests.IScoreService";
    virtual ~IScoreService() = default;
};
class DefaultScore : public IScoreService {};
class EarlyScore : public IScoreService {};

TEST_F(ServiceProviderTest, AServiceImplementedBeforeTheProviderIsFirstUsedKeepsItAndHasNoDefault) {
    EarlyScore early;
    ServiceImplementationHolder<IScoreService>::SetImplementation(&early);
    LogCapture log;
    using Scores = ServiceProvider<IScoreService, DefaultScore>;
    EXPECT_EQ(Scores::Implementation(), &early);
    EXPECT_EQ(Scores::DefaultImplementation(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "ServiceProvider - Duplicate initialization of the service Velmora.Tests.IScoreService!"));
    ServiceImplementationHolder<IScoreService>::SetImplementation(nullptr);
    EXPECT_EQ(Scores::Implementation(), &early) << "null is ignored by the holder";
}

class ClockComponent : public Engine::Component, public NamedClock {
public:
    ClockComponent() : NamedClock("component") {}
};

TEST_F(ServiceProviderTest, ARegistererInstallsItsImplementationsWhenItStarts) {
    Engine::Object& object = Engine::Object::Create("Services");
    ClockComponent& clock = object.AddComponent<ClockComponent>();
    auto& registerer = object.AddComponent<Velmora::Core::ServicesRegistererBehaviour>();
    registerer.registerOnStart = true;
    registerer.services.services = {Engine::Ref<Engine::Component>(&registerer), Engine::Ref<Engine::Component>(&clock)};
    EXPECT_NE(Clocks::Implementation(), &clock);
    player.StepFrames(1);
    EXPECT_EQ(Clocks::Implementation(), &clock);

    // The component goes away: its owner puts the default back first, as the holder does not own it.
    Clocks::ResetImplementation();
    Engine::Object::Destroy(&object);
    player.StepFrames(1);
    EXPECT_EQ(Clocks::Implementation(), Clocks::DefaultImplementation());
}

class IStressService {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Tests.IStressService";
    virtual ~IStressService() = default;
};
class PlainStress : public IStressService {};

TEST_F(ServiceProviderTest, ThreadsMaySetAndReadTheImplementationAtOnce) {
    using Stress = ServiceProvider<IStressService, PlainStress>;
    std::vector<PlainStress> implementations(4);
    std::atomic<int> nulls{0};
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < implementations.size(); ++i) {
        threads.emplace_back([&, i] {
            for (int round = 0; round < 200; ++round) {
                Stress::SetImplementation(round % 2 == 0 ? &implementations[i] : nullptr);
                if (Stress::Implementation() == nullptr) ++nulls;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(nulls.load(), 0);
    Stress::ResetImplementation();
}

TEST(ServiceProviderLifetimeTest, ANewRuntimeStartsWithTheDefaultAgain) {
    NamedClock custom("custom");
    {
        FoundationPlayer player;
        Clocks::SetImplementation(&custom);
    }
    FoundationPlayer player;
    EXPECT_EQ(Clocks::Implementation(), Clocks::DefaultImplementation());
}

}  // namespace

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Engine::DiContainer;
using Engine::DiCreation;
using Engine::DiResolveError;

std::vector<std::string> journal;

struct IClock {
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};

struct FixedClock : IClock {
    FixedClock() { journal.push_back("FixedClock"); }
    ~FixedClock() override { journal.push_back("~FixedClock"); }
    int Now() const override { return 42; }
};

// Constructor injection through the factory beside the type.
struct Session {
    static constexpr std::string_view TypeFullName = "Velmora.Tests.Session";
    explicit Session(std::shared_ptr<IClock> clock_) : clock(std::move(clock_)) { journal.push_back("Session"); }
    ~Session() { journal.push_back("~Session"); }
    static std::shared_ptr<Session> Create(DiContainer& container) {
        return std::make_shared<Session>(container.Resolve<IClock>());
    }
    std::shared_ptr<IClock> clock;
};

// Method injection after default construction.
struct Listener {
    Listener() { journal.push_back("Listener"); }
    void Inject(DiContainer& container) {
        session = container.Resolve<Session>();
        journal.push_back("Listener.Inject");
    }
    std::shared_ptr<Session> session;
};

struct Recorder : Engine::Component {
    void Inject(DiContainer& container) { clock = container.Resolve<IClock>(); }
    std::shared_ptr<IClock> clock;
};

class Installer : public Engine::IInstaller {
public:
    explicit Installer(std::function<void(DiContainer&)> install_) : install(std::move(install_)) {}
    void InstallBindings(DiContainer& container) override { install(container); }

private:
    std::function<void(DiContainer&)> install;
};

class DiContainerTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(DiContainerTest, EagerSinglesAreMadeAfterAllInstallersInBindingOrder) {
    DiContainer container;
    Installer first([](DiContainer& c) {
        journal.push_back("install first");
        c.BindSingle<Listener>(DiCreation::Eager);
        c.BindSingle<Session>();
    });
    Installer second([](DiContainer& c) {
        journal.push_back("install second");
        c.BindSingle<IClock, FixedClock>(DiCreation::Eager);
    });
    container.Install({&first, &second});

    // The listener comes first in binding order and pulls the session and clock in with it.
    EXPECT_EQ(journal, (std::vector<std::string>{"install first", "install second", "Listener", "FixedClock", "Session",
                                                 "Listener.Inject"}));
    EXPECT_EQ(container.Resolve<Listener>()->session, container.Resolve<Session>());
    EXPECT_EQ(container.Resolve<Session>()->clock, container.Resolve<IClock>());
}

TEST_F(DiContainerTest, SinglesAreSharedTransientsAreNewAndLazySinglesWait) {
    DiContainer container;
    container.BindSingle<IClock, FixedClock>();
    container.BindTransient<Session>();
    int made = 0;
    container.BindTransient<Listener>([&made](DiContainer&) {
        ++made;
        return std::make_shared<Listener>();
    });
    EXPECT_TRUE(journal.empty());

    auto one = container.Resolve<Session>();
    auto two = container.Resolve<Session>();
    EXPECT_NE(one, two);
    EXPECT_EQ(one->clock, two->clock);
    EXPECT_EQ(one->clock->Now(), 42);

    // A factory bound at bind time gets the same method injection as a type made by the container.
    auto listener = container.Resolve<Listener>();
    container.Resolve<Listener>();
    EXPECT_EQ(made, 2);
    EXPECT_NE(listener->session, nullptr);
}

TEST_F(DiContainerTest, ChildSeesItsParentButNotTheOtherWayRound) {
    auto boot = std::make_shared<DiContainer>();
    boot->BindSingle<IClock, FixedClock>();
    {
        DiContainer scene(boot);
        scene.BindSingle<Session>();
        EXPECT_TRUE(scene.HasBinding<IClock>());
        EXPECT_FALSE(boot->HasBinding<Session>());
        EXPECT_EQ(scene.Resolve<Session>()->clock, boot->Resolve<IClock>());
        EXPECT_THROW(boot->Resolve<Session>(), DiResolveError);
    }
    // The scene's single went with its container; the boot scene's stays.
    EXPECT_EQ(journal, (std::vector<std::string>{"FixedClock", "Session", "~Session"}));
    EXPECT_EQ(boot->Resolve<IClock>()->Now(), 42);
}

TEST_F(DiContainerTest, UnboundTypesAndCyclesGiveClearErrors) {
    DiContainer container;
    container.BindSingle<Session>();
    try {
        container.Resolve<Session>();
        FAIL() << "resolved without a clock";
    } catch (const DiResolveError& error) {
        EXPECT_STREQ(error.what(), "No binding for (anonymous namespace)::IClock (needed by Velmora.Tests.Session -> "
                                   "(anonymous namespace)::IClock)");
    }

    container.BindSingle<IClock>([](DiContainer& c) -> std::shared_ptr<IClock> {
        c.Resolve<Listener>();
        return std::make_shared<FixedClock>();
    });
    container.BindTransient<Listener>();
    try {
        container.Resolve<Session>();
        FAIL() << "resolved a cycle";
    } catch (const DiResolveError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Circular dependency while resolving Velmora.Tests.Session: Velmora.Tests.Session -> "
                  "(anonymous namespace)::IClock -> (anonymous namespace)::Listener -> Velmora.Tests.Session");
    }
    EXPECT_THROW(container.BindTransient<Listener>(), std::logic_error);
}

struct StateBase {
    virtual ~StateBase() = default;
    virtual std::string Name() const = 0;
};
struct Extra {
    virtual ~Extra() = default;
    int padding = 7;
};
struct BootState : Extra, StateBase {
    std::string Name() const override { return "BootState"; }
};

TEST_F(DiContainerTest, ResolvesARunTimeTypeAsItsBase) {
    DiContainer container;
    container.BindTransient<BootState>();
    container.DeclareBase<BootState, StateBase>();
    const std::type_index stateType = typeid(BootState);
    std::shared_ptr<StateBase> state = container.ResolveAs<StateBase>(stateType);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Name(), "BootState");
    EXPECT_THROW(container.ResolveAs<IClock>(stateType), DiResolveError);
    EXPECT_THROW(container.ResolveAs<StateBase>(typeid(Session)), DiResolveError);
}

TEST_F(DiContainerTest, SceneObjectsAreHandedOutWhileTheyLiveAndInjectedOnRequest) {
    Stonewake::Testing::HeadlessPlayer player;
    player.Boot();
    DiContainer container;
    container.BindSingle<IClock, FixedClock>();
    Engine::Object& router = Engine::Object::Create("SDKEnvironmentRouter");
    Recorder& recorder = router.AddComponent<Recorder>();
    container.BindSceneObject(recorder);

    EXPECT_EQ(container.ResolveSceneObject<Recorder>().Get(), &recorder);
    EXPECT_THROW(container.Resolve<Recorder>(), DiResolveError);
    container.InjectInto(recorder);
    EXPECT_EQ(recorder.clock->Now(), 42);

    Engine::Object::Destroy(&router);
    player.StepFrames(1);
    EXPECT_THROW(container.ResolveSceneObject<Recorder>(), DiResolveError);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/log/Log.h"
#include "engine/log/RunGuarded.h"
#include "engine/render/Renderer.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerHandlers.h"
#include "tests/engine/RenderTestWorld.h"
#include "tests/support/HeadlessPlayer.h"

// Every boundary must hold against a thrown value that is not a std::exception, too.
namespace {

using Stonewake::Testing::HeadlessPlayer;
using Stonewake::Testing::RenderTestWorld;

// Collects the error lines logged while it lives.
class ErrorLines {
public:
    ErrorLines()
        : listener(Engine::Log::AddListener([this](Engine::LogLevel level, const std::string& line) {
              if (level == Engine::LogLevel::Error) lines.push_back(line);
          })) {}

    bool AnyContains(const std::string& text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;

private:
    Engine::CallbackHandle listener;
};

struct UpdateCounter : Engine::Component {
    int updates = 0;
    void Update() override { ++updates; }
};

TEST(ExceptionBoundary, AFrameHookThatThrowsANonStandardValueLeavesTheFrameGoingOn) {
    HeadlessPlayer player;
    player.Boot();
    ErrorLines errors;
    int laterHookRuns = 0;
    auto& counter = Engine::Object::Create("counter").AddComponent<UpdateCounter>();
    Engine::CallbackHandle thrower = player.Runtime().AddFrameHook(Engine::FramePhase::Update, 0, [] { throw 42; });
    Engine::CallbackHandle later = player.Runtime().AddFrameHook(Engine::FramePhase::Update, 1, [&] { ++laterHookRuns; });

    player.StepFrames(2);

    EXPECT_EQ(laterHookRuns, 2);
    EXPECT_EQ(counter.updates, 2);
    EXPECT_EQ(errors.lines.size(), 2u);
    EXPECT_TRUE(errors.AnyContains("unknown exception"));
}

// Draws one filled rectangle, or throws a plain integer.
class TestRenderer : public Engine::Renderer {
public:
    bool throws = false;
    void Draw(const Engine::RenderContext&, Engine::DrawList& list) override {
        if (throws) throw 42;
        list.AddFilledRect({0, 0, 1, 1}, Engine::Color::White());
    }
};

TEST(ExceptionBoundary, ARendererThatThrowsANonStandardValueLeavesTheOthersDrawing) {
    RenderTestWorld world;
    ErrorLines errors;
    Engine::Object::Create("broken").AddComponent<TestRenderer>().throws = true;
    world.player.StepFrames(1);
    const std::size_t withoutTheFineOne = world.Build().Size();

    Engine::Object::Create("fine").AddComponent<TestRenderer>();
    world.player.StepFrames(1);

    EXPECT_EQ(world.Build().Size(), withoutTheFineOne + 1);
    EXPECT_TRUE(errors.AnyContains("'broken' failed to draw: unknown exception"));
}

// Raises an event during its update; a subscriber throws a plain integer.
struct Announcer : Engine::Component {
    Engine::Event<int> announced;
    int updates = 0;
    void Update() override {
        ++updates;
        announced.Raise(updates);
    }
};

TEST(ExceptionBoundary, AnEventSubscriberThatThrowsANonStandardValueLeavesTheFrameGoingOn) {
    HeadlessPlayer player;
    player.Boot();
    ErrorLines errors;
    auto& announcer = Engine::Object::Create("announcer").AddComponent<Announcer>();
    auto& counter = Engine::Object::Create("counter").AddComponent<UpdateCounter>();
    int key = 0;
    announcer.announced.Subscribe(Engine::SubscriberKey::Of(&key), [](int) { throw 42; });

    player.StepFrames(3);

    EXPECT_EQ(announcer.updates, 3);
    EXPECT_EQ(counter.updates, 3);
    EXPECT_EQ(errors.lines.size(), 3u);
    EXPECT_TRUE(errors.AnyContains("Update of a component on \"announcer\" threw: unknown exception"));
}

struct ClickTarget : Engine::Component, Engine::IPointerClickHandler {
    bool throws = false;
    int clicks = 0;
    void OnPointerClick(Engine::PointerEventData&) override {
        ++clicks;
        if (throws) throw 42;
    }
};

TEST(ExceptionBoundary, AUiHandlerThatThrowsANonStandardValueLeavesTheOtherHandlersRunning) {
    HeadlessPlayer player;
    player.Boot();
    ErrorLines errors;
    Engine::Object& button = Engine::Object::Create("button");
    button.AddComponent<ClickTarget>().throws = true;
    auto& second = button.AddComponent<ClickTarget>();
    Engine::PointerEventData data;

    EXPECT_TRUE(Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(
        &button, [&](Engine::IPointerClickHandler& handler) { handler.OnPointerClick(data); }));

    EXPECT_EQ(second.clicks, 1);
    EXPECT_TRUE(errors.AnyContains("An event handler on \"button\" threw: unknown exception"));
}

TEST(ExceptionBoundary, GuardedReportsWhatEitherKindOfThrowSays) {
    struct Case {
        const char* name;
        void (*work)();
        const char* reported;
    };
    const Case cases[] = {
        {"standard", [] { throw std::runtime_error("disk gone"); }, "disk gone"},
        {"integer", [] { throw 42; }, "unknown exception"},
        {"string literal", [] { throw "text"; }, "unknown exception"},
        {"nothing thrown", [] {}, ""},
    };
    for (const Case& c : cases) {
        std::string reported;
        const bool returned = Engine::Guarded(c.work, [&](std::string_view what) { reported = what; });
        EXPECT_EQ(returned, std::string(c.reported).empty()) << c.name;
        EXPECT_EQ(reported, c.reported) << c.name;
    }
}

}  // namespace

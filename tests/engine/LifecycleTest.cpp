/*
 * Steps a headless player frame by frame and checks when component hooks run, and what destroying,
 * unloading, cloning, quitting and throwing do to them. Typically a test boots the player,
 * attaches journalling components, steps frames with a chosen delta and compares the journal with
 * the exact sequence expected. Clearing the journal between steps confines a comparison to the
 * hooks of the step just taken. A journal is declared before its player, because components and
 * scene builders hold its address. Expected sequences follow execution order first, then creation
 * order among equals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Stonewake::Testing::HeadlessPlayer;

// Records every hook it receives into a shared journal.
class Recorder : public Engine::Component {
public:
    Recorder(std::vector<std::string>* journal_, std::string tag_, int order_ = 0)
        : journal(journal_), tag(std::move(tag_)), order(order_) {}

    int ExecutionOrder() const override { return order; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Builds entries such as "b.Awake". The dot matters when filtering: ".Update" matches
    // "a.Update" but not "a.FixedUpdate" or "a.LateUpdate", which end in the same six letters.
    void Note(const char* hook) { journal->push_back(tag + "." + hook); }

    // Not owned: the vector must live at least as long as the component.
    std::vector<std::string>* journal;
    std::string tag;
    int order;
};

class Thrower : public Engine::Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

std::vector<std::string> Filter(const std::vector<std::string>& journal, const std::string& hookSuffix) {
    std::vector<std::string> matching;
    for (const auto& line : journal) {
        if (line.ends_with(hookSuffix)) matching.push_back(line);
    }
    return matching;
}

// Object b is created second but has order -5, below a's 0, so the expected sequences list b
// first.
TEST(Lifecycle, SceneWakesAllObjectsBeforeAnyStartAndRunsFixedStepBeforeUpdate) {
    // The journal outlives the player: shutdown still runs the components' hooks.
    std::vector<std::string> journal;
    HeadlessPlayer player;
    player.AddScene("Scene", [&](Engine::Scene&) {
        Engine::Object::Create("a").AddComponent<Recorder>(&journal, "a");
        Engine::Object::Create("b").AddComponent<Recorder>(&journal, "b", -5);
    });
    player.Boot("Scene");

    // Awake and OnEnable pair up per component, in execution order, before the first frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Awake", "b.OnEnable", "a.Awake", "a.OnEnable"}));
    journal.clear();

    // A delta of exactly one fixed step makes FixedUpdate run once in this first frame. A phase
    // finishes for both components before the next phase begins.
    player.StepFrames(1, 0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Start", "a.Start", "b.FixedUpdate", "a.FixedUpdate", "b.Update",
                                                 "a.Update", "b.LateUpdate", "a.LateUpdate"}));
}

TEST(Lifecycle, FixedStepsFollowScaledTimeAndAreCapped) {
    std::vector<std::string> journal;
    HeadlessPlayer player;
    player.Boot();
    Engine::Object::Create("a").AddComponent<Recorder>(&journal, "a");

    player.StepFrames(1, 0.05);  // 2.5 fixed steps of 0.02: two run now, the rest carries over
    EXPECT_EQ(Filter(journal, "FixedUpdate").size(), 2u);
    journal.clear();
    // The first frame left 0.05 - 2 * 0.02 = 0.01 s over. Adding 0.01 s reaches 0.02 s, enough for
    // one step; without the carried time this frame would have none.
    player.StepFrames(1, 0.01);
    EXPECT_EQ(Filter(journal, "FixedUpdate").size(), 1u);
    journal.clear();

    player.StepFrames(1, 10.0);  // a long stall is capped at the maximum delta
    // Uncapped, 10 s would need 500 steps; 17 steps cover 0.34 s. This is an upper bound, so the
    // exact number isn't pinned, while Update must still run exactly once.
    EXPECT_LE(Filter(journal, "FixedUpdate").size(), 17u);
    EXPECT_EQ(Filter(journal, ".Update").size(), 1u);
}

// Hooks the engine finds only through the vtable: declared private, protected, or by a base.
class PrivateHooks : public Engine::Component {
public:
    explicit PrivateHooks(std::vector<std::string>* journal_) : journal(journal_) {}

private:
    void FixedUpdate() override { journal->push_back("private.FixedUpdate"); }
    void Update() override { journal->push_back("private.Update"); }
    void LateUpdate() override { journal->push_back("private.LateUpdate"); }
    std::vector<std::string>* journal;
};

class ProtectedLate : public Engine::Component {
public:
    std::vector<std::string>* journal = nullptr;

protected:
    void LateUpdate() override { journal->push_back("inherited.LateUpdate"); }
};
// Declares no hook itself, so looking only at this class's own members would wrongly leave it out
// of the LateUpdate phase.
class InheritsLate : public ProtectedLate {};

struct OnlyUpdate : Engine::Component {
    std::vector<std::string>* journal = nullptr;
    std::string tag = "only";
    void Update() override { journal->push_back(tag + ".Update"); }
};

// A phase must skip components that lack its hook and still keep the common order: z with -5
// first, then the others in creation order, the clone last.
TEST(Lifecycle, EachPhaseReachesEveryComponentThatOverridesItInExecutionOrder) {
    std::vector<std::string> journal;
    HeadlessPlayer player;
    player.Boot();
    Engine::Object::Create("a").AddComponent<Recorder>(&journal, "a");
    Engine::Object::Create("private").AddComponent<PrivateHooks>(&journal);
    Engine::Object::Create("inherited").AddComponent<InheritsLate>().journal = &journal;
    Engine::Object& only = Engine::Object::Create("only");
    only.AddComponent<OnlyUpdate>().journal = &journal;
    Engine::Object::Create("z").AddComponent<Recorder>(&journal, "z", -5);
    // The clone writes to the same journal because Instantiate copied the pointer too. Only the
    // tag differs, which gives "copy.Update" after "only.Update".
    Engine::Object::Instantiate(only).GetComponent<OnlyUpdate>()->tag = "copy";
    // This frame absorbs the Start hooks and advances about 0.0167 s, too little for a fixed step.
    // The next brings the total to about 0.0333 s, which holds one.
    player.StepFrames(1);
    journal.clear();

    // The second frame of 1/60 s holds one fixed step of 0.02 s.
    player.StepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"z.FixedUpdate", "a.FixedUpdate", "private.FixedUpdate",
                                                 "z.Update", "a.Update", "private.Update", "only.Update", "copy.Update",
                                                 "z.LateUpdate", "a.LateUpdate", "private.LateUpdate", "inherited.LateUpdate"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    std::vector<std::string> journal;
    HeadlessPlayer player;
    player.Boot();

    struct Spawner : Engine::Component {
        std::vector<std::string>* journal = nullptr;
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            spawned = true;
            Engine::Object::Create("late").AddComponent<Recorder>(journal, "late");
        }
    };
    Engine::Object::Create("spawner").AddComponent<Spawner>().journal = &journal;

    player.StepFrames(1);
    // Awake and OnEnable run at once, in the middle of the Update phase, but the new component
    // gets no Start, Update or LateUpdate in this frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    journal.clear();
    player.StepFrames(1);
    EXPECT_EQ(journal.front(), "late.Start");
    EXPECT_EQ(Filter(journal, ".Update").size(), 1u);
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivationAndDisablesWithParent) {
    std::vector<std::string> journal;
    HeadlessPlayer player;
    player.Boot();
    Engine::Object& parent = Engine::Object::Create("parent");
    // The parent is inactive before the child exists, so the component is added under an inactive
    // object and not even Awake runs.
    parent.SetActive(false);
    Engine::Object& child = Engine::Object::Create("child", &parent.GetTransform());
    child.AddComponent<Recorder>(&journal, "child");
    player.StepFrames(1);
    EXPECT_TRUE(journal.empty());

    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    journal.clear();
    parent.SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable"}));
    journal.clear();
    // The component was never active during a frame, so its Start is still outstanding, and this
    // frame must not run it.
    player.StepFrames(1);
    EXPECT_TRUE(journal.empty());
}

TEST(Lifecycle, DestroyTakesEffectAtEndOfFrameAndRefsReadEmpty) {
    std::vector<std::string> journal;
    HeadlessPlayer player;
    player.Boot();
    Engine::Object& object = Engine::Object::Create("doomed");
    Engine::Object& child = Engine::Object::Create("child", &object.GetTransform());
    // This watches a component on the child, not the object being destroyed, to show that
    // destruction reaches down the hierarchy.
    Engine::Ref<Recorder> recorder(&child.AddComponent<Recorder>(&journal, "child"));
    Engine::Ref<Engine::Object> handle(&object);
    // This frame gets Start out of the way and is too short for a fixed step. The next one has a
    // step, so FixedUpdate opens the expected list.
    player.StepFrames(1);
    journal.clear();

    Engine::Object::Destroy(&object);
    EXPECT_TRUE(handle);  // still present until the end of the frame
    player.StepFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(recorder);
    // It still runs through the frame of its destruction, then goes.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.FixedUpdate", "child.Update", "child.LateUpdate",
                                                 "child.OnDisable", "child.OnDestroy"}));
}

TEST(Lifecycle, RefsToAnUnloadedSceneReadEmptyAndUnloadRunsBeforeLoad) {
    std::vector<std::string> journal;
    HeadlessPlayer player;
    Engine::Ref<Engine::Object> fromFirst;
    int builds = 0;
    player.AddScene("Boot", [](Engine::Scene&) {});
    player.AddScene("Content", [&](Engine::Scene& scene) {
        Engine::Object& made = Engine::Object::Create("thing");
        made.AddComponent<Recorder>(&journal, scene.Name() + std::to_string(scene.Handle()));
        // Only the first build is remembered. If the rebuild set the reference too, it would point
        // at the new object and could not read empty after the unload.
        if (builds++ == 0) fromFirst = Engine::Ref<Engine::Object>(&made);
    });
    player.Boot("Boot");
    player.Scenes().LoadScene("Content");
    player.StepFrames(1);
    ASSERT_TRUE(fromFirst);
    EXPECT_EQ(fromFirst->GetScene()->Name(), "Content");
    journal.clear();

    // The unload completes only within the next frame. The journal must show OnDisable and
    // OnDestroy before Awake, so the load requested right after it may not wake its copy until the
    // old one is gone.
    const auto unload = player.Scenes().UnloadSceneAsync("Content");
    player.Scenes().LoadScene("Content");
    EXPECT_FALSE(unload->IsDone());
    player.StepFrames(1);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(fromFirst);
    ASSERT_GE(journal.size(), 3u);
    EXPECT_TRUE(journal[0].ends_with("OnDisable"));
    EXPECT_TRUE(journal[1].ends_with("OnDestroy"));
    EXPECT_TRUE(journal[2].ends_with("Awake"));
    // Boot stays loaded and a new Content replaces the old one, so 1 + 1 = 2: loading a scene adds
    // to those already present.
    EXPECT_EQ(player.Scenes().SceneCount(), 2);
}

TEST(Lifecycle, ObjectsKeptAcrossSceneLoadsSurviveUnload) {
    HeadlessPlayer player;
    player.AddScene("Level", [](Engine::Scene&) { Engine::Object::Create("kept").KeepAcrossSceneLoads(); });
    player.Boot("Level");
    // The kept object becomes a root of the persistent scene, and the test picks it up there
    // because the builder hands out no reference.
    auto kept = player.Scenes().PersistentScene().RootObjects();
    ASSERT_EQ(kept.size(), 1u);
    Engine::Ref<Engine::Object> handle(kept.front());
    player.Scenes().UnloadSceneAsync("Level");
    player.StepFrames(2);
    EXPECT_TRUE(handle);
    // Level was the only loaded scene, so the count falls to 0; the persistent scene, which still
    // holds the object, isn't counted.
    EXPECT_EQ(player.Scenes().SceneCount(), 0);
}

TEST(Lifecycle, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    std::vector<std::string> journal;
    HeadlessPlayer player;
    player.Boot();
    std::vector<std::string> errors;
    Engine::CallbackHandle listener = Engine::Log::AddListener([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Error) errors.push_back(line);
    });
    // Created first, so it throws before the good component's turn in the same Update phase.
    Engine::Object::Create("bad").AddComponent<Thrower>();
    Engine::Object::Create("good").AddComponent<Recorder>(&journal, "good");
    player.StepFrames(2);
    listener.Reset();
    // Two frames give two updates and two errors: the throwing component isn't switched off after
    // its first failure.
    EXPECT_EQ(Filter(journal, ".Update").size(), 2u);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST(Lifecycle, InstantiateCopiesFieldsAndPointsInnerRefsAtTheCopy) {
    HeadlessPlayer player;
    player.Boot();
    // One reference will point inside the cloned hierarchy and one outside it. They need opposite
    // treatment: the first is redirected to the copy's own child, the second keeps its target.
    struct Link : Engine::Component {
        int value = 0;
        Engine::Ref<Engine::Object> inner;
        Engine::Ref<Engine::Object> outer;
    };
    Engine::Object& outside = Engine::Object::Create("outside");
    Engine::Object& original = Engine::Object::Create("template");
    Engine::Object& part = Engine::Object::Create("part", &original.GetTransform());
    Link& link = original.AddComponent<Link>();
    link.value = 7;
    link.inner = Engine::Ref<Engine::Object>(&part);
    link.outer = Engine::Ref<Engine::Object>(&outside);

    Engine::Object& copy = Engine::Object::Instantiate(original);
    Link* copied = copy.GetComponent<Link>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->value, 7);
    ASSERT_EQ(copy.GetTransform().ChildCount(), 1);
    EXPECT_EQ(copied->inner.Get(), &copy.GetTransform().GetChild(0)->GetObject());
    EXPECT_EQ(copied->outer.Get(), &outside);
    EXPECT_EQ(link.inner.Get(), &part);
}

TEST(Lifecycle, QuitRelaysHooksThenTheQuittingNotificationOnce) {
    std::vector<std::string> journal;
    HeadlessPlayer player;
    player.Boot();
    struct QuitNote : Engine::Component {
        std::vector<std::string>* journal = nullptr;
        void OnApplicationQuit() override { journal->push_back("component"); }
    };
    Engine::Object::Create("q").AddComponent<QuitNote>().journal = &journal;
    Engine::Application::Quitting().Subscribe(Engine::SubscriberKey::Of(&journal), [&] { journal.push_back("notification"); });
    player.Runtime().Quit();
    // The second call must add nothing; if it repeated the sequence, the journal would hold four
    // entries instead of two.
    player.Runtime().Quit();
    EXPECT_EQ(journal, (std::vector<std::string>{"component", "notification"}));
    EXPECT_TRUE(Engine::Application::IsQuitting());
}

TEST(Lifecycle, StartupHooksRunInOrderBeforeTheFirstScene) {
    std::vector<std::string> journal;
    HeadlessPlayer player;
    player.AddScene("First", [&](Engine::Scene&) { journal.push_back("scene"); });
    player.Runtime().AddStartupHook(2, "late", [&] { journal.push_back("late"); });
    player.Runtime().AddStartupHook(1, "early", [&] { journal.push_back("early"); });
    // Shares order 1 with "early" and throws. The journal still ends with "late" and the scene, so
    // a failing hook neither ends the sequence nor stops the boot.
    player.Runtime().AddStartupHook(1, "broken", [] { throw std::runtime_error("bad hook"); });
    player.Boot("First");
    EXPECT_EQ(journal, (std::vector<std::string>{"early", "late", "scene"}));
}

TEST(Lifecycle, ASceneThatCannotBeBuiltStopsThePlayerWithAFailure) {
    HeadlessPlayer player;
    // The exception must not escape from Boot, or the checks below would not run; it turns into a
    // quit request with exit code 1.
    player.AddScene("Broken", [](Engine::Scene&) { throw std::runtime_error("content/levels.json: levels[0]: bad"); });
    player.Boot("Broken");
    EXPECT_TRUE(player.Runtime().QuitRequested());
    EXPECT_EQ(player.Runtime().GetApplicationState().exitCode, 1);
}

}  // namespace

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "puzzle/skins/LevelSkinDatabase.h"
#include "shell/save/SaveController.h"
#include "shell/save/StringKey.h"
#include "shell/skins/SkinController.h"
#include "shell/skins/SkinControllerSave.h"
#include "shell/skins/SkinSave.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using namespace Velmora::BlockGame;
using Stonewake::Testing::HeadlessPlayer;

// A second kind of skin, in a database of its own type.
struct DockSkin : AbstractSkinData {
    using AbstractSkinData::AbstractSkinData;
};
struct DockSkinDatabase : GenericSkinDatabase<DockSkin> {
    using GenericSkinDatabase<DockSkin>::GenericSkinDatabase;
};
// A kind of skin that has no entries in this test.
struct BannerSkin : AbstractSkinData {
    using AbstractSkinData::AbstractSkinData;
};
struct BannerSkinDatabase : GenericSkinDatabase<BannerSkin> {
    using GenericSkinDatabase<BannerSkin>::GenericSkinDatabase;
};
// A board-skin database of a derived type.
struct SeasonalSkinDatabase : LevelSkinDatabase {
    using LevelSkinDatabase::LevelSkinDatabase;
};

template <class Database, class Skin = typename std::remove_cvref_t<decltype(std::declval<Database>().Skins())>::value_type>
std::shared_ptr<Database> MakeDatabase(std::vector<std::string> ids) {
    std::vector<Skin> skins;
    for (std::string& id : ids) {
        if constexpr (std::is_same_v<Skin, LevelSkinData>) {
            skins.emplace_back(std::move(id), std::vector<SpriteData>{}, nullptr);
        } else {
            skins.emplace_back(std::move(id));
        }
    }
    return std::make_shared<Database>(std::move(skins));
}

// The databases live for the process, as content does; every "scene" makes a controller over them.
struct Skins : ::testing::Test {
    std::shared_ptr<LevelSkinDatabase> boards = MakeDatabase<LevelSkinDatabase>({"board-a", "board-b", "board-c"});
    std::shared_ptr<DockSkinDatabase> docks = MakeDatabase<DockSkinDatabase>({"dock-a", "dock-b"});
    std::shared_ptr<BannerSkinDatabase> none = MakeDatabase<BannerSkinDatabase>({});

    // Boots a runtime over the test's data folder with its save loaded and a controller set up.
    SkinController& StartScene(HeadlessPlayer& player, std::vector<std::shared_ptr<AbstractSkinDatabase>> providers) {
        player.Boot();
        SaveController::Init(0.0f);
        SkinController& controller = Engine::Object::Create("Root").AddComponent<SkinController>();
        controller.handler = SkinsHandler(std::move(providers));
        controller.Init();
        return controller;
    }
    SkinController& StartScene(HeadlessPlayer& player) { return StartScene(player, {boards, none, docks}); }
    ISkinData& Board(int index) { return *boards->GetSkinData(index); }
};

TEST_F(Skins, ANewSaveUnlocksAndSelectsEachDatabasesFirstSkin) {
    HeadlessPlayer player;
    SkinController& controller = StartScene(player);
    EXPECT_EQ(controller.GetSelectedSkin<LevelSkinDatabase>(), &Board(0));
    EXPECT_EQ(controller.GetSelectedSkin<DockSkinDatabase>(), docks->GetSkinData(0));
    // A database without entries gets no selection.
    EXPECT_EQ(controller.GetSelectedSkin<BannerSkinDatabase>(), nullptr);
    EXPECT_TRUE(Board(0).IsUnlocked());
    EXPECT_FALSE(Board(1).IsUnlocked());
    EXPECT_FALSE(docks->GetSkinData(1)->IsUnlocked());
    // One stored hash per database with entries, in list order; every skin has its own record.
    const SkinControllerSave& save = *SaveController::GetSaveObject<SkinControllerSave>(SkinControllerSave::Key);
    ASSERT_EQ(save.SelectedSkinsCount(), 2);
    EXPECT_EQ(save.GetSelectedSkin(0), StringKey("board-a"));
    EXPECT_EQ(save.GetSelectedSkin(1), StringKey("dock-a"));
    EXPECT_FALSE(SaveController::GetSaveObject<SkinSave>("board-c")->IsUnlocked);
    EXPECT_EQ(SkinController::Instance(), &controller);
}

TEST_F(Skins, TheSelectionAndUnlocksSurviveARestart) {
    {
        HeadlessPlayer player;
        SkinController& controller = StartScene(player);
        controller.SelectSkin("board-c");
        controller.UnlockSkin("board-b");
        SaveController::Save(true, false);
    }
    HeadlessPlayer player;
    SkinController& controller = StartScene(player);
    EXPECT_EQ(controller.GetSelectedSkin<LevelSkinDatabase>(), &Board(2));
    EXPECT_TRUE(controller.IsSkinSelected("board-c"));
    EXPECT_TRUE(controller.IsSkinUnlocked("board-b"));
    // Selecting does not unlock.
    EXPECT_FALSE(controller.IsSkinUnlocked("board-c"));
    EXPECT_EQ(controller.GetUnlockedSkins<LevelSkinDatabase>(), (std::vector<ISkinData*>{&Board(0), &Board(1)}));
}

TEST_F(Skins, UnlockingWithSelectionRaisesUnlockedThenSelected) {
    HeadlessPlayer player;
    SkinController& controller = StartScene(player);
    std::vector<std::string> events;
    const auto key = Engine::SubscriberKey::Of(&events);
    SkinController::SkinUnlocked.Subscribe(key, [&](ISkinData& skin) { events.push_back("unlocked " + skin.ID()); });
    SkinController::SkinSelected.Subscribe(key, [&](ISkinData& skin) { events.push_back("selected " + skin.ID()); });

    controller.UnlockSkin(Board(1), true);
    controller.SelectSkin(Board(1));
    SkinController::SkinUnlocked.Unsubscribe(key);
    SkinController::SkinSelected.Unsubscribe(key);

    EXPECT_EQ(events, (std::vector<std::string>{"unlocked board-b", "selected board-b", "selected board-b"}));
    const SkinControllerSave& save = *SaveController::GetSaveObject<SkinControllerSave>(SkinControllerSave::Key);
    EXPECT_EQ(save.GetSelectedSkin(0), StringKey("board-b"));
    EXPECT_EQ(save.SelectedSkinsCount(), 2);
}

TEST_F(Skins, LookUpsByTypeAndByUnknownIds) {
    auto seasonal = MakeDatabase<SeasonalSkinDatabase>({"season-a"});
    HeadlessPlayer player;
    SkinController& controller = StartScene(player, {seasonal, docks});
    // A derived database answers for its base type, but the handler's exact look-up does not.
    EXPECT_EQ(controller.GetSelectedSkin<LevelSkinDatabase>(), seasonal->GetSkinData(0));
    EXPECT_EQ(controller.Handler().GetSkinsProvider(std::type_index(typeid(LevelSkinDatabase))), nullptr);
    EXPECT_EQ(controller.Handler().GetSkinsProvider(std::type_index(typeid(SeasonalSkinDatabase))), seasonal.get());
    EXPECT_TRUE(controller.Handler().HasSkinsProvider(*docks));
    EXPECT_FALSE(controller.Handler().HasSkinsProvider(*boards));

    std::vector<std::string> errors;
    Engine::CallbackHandle listener = Engine::Log::AddListener([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Error) errors.push_back(line);
    });
    EXPECT_EQ(controller.GetSkinData("missing"), nullptr);
    EXPECT_FALSE(controller.IsSkinUnlocked("missing"));
    controller.SelectSkin("missing");
    listener.Reset();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("[Skin Controller] There are no skin with id:'missing' in any connected skin databases"), std::string::npos);
    EXPECT_EQ(controller.GetSelectedSkin<LevelSkinDatabase>(), seasonal->GetSkinData(0));
}

TEST_F(Skins, AStoredSelectionThatMatchesNoSkinFallsBackToTheFirst) {
    HeadlessPlayer player;
    player.Boot();
    SaveController::Init(0.0f);
    SaveController::GetSaveObject<SkinControllerSave>(SkinControllerSave::Key)->Update({StringKey("removed-skin")});
    SkinController& controller = Engine::Object::Create("Root").AddComponent<SkinController>();
    controller.handler = SkinsHandler({boards});
    controller.Init();
    EXPECT_EQ(controller.GetSelectedSkin<LevelSkinDatabase>(), &Board(0));
    EXPECT_TRUE(Board(0).IsUnlocked());
    EXPECT_EQ(controller.GetSelectedSkin<DockSkinDatabase>(), nullptr);
    EXPECT_EQ(controller.GetRandomSkin<DockSkinDatabase>(), nullptr);
}

}  // namespace

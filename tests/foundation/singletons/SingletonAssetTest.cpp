#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Resources.h"
#include "engine/storage/AtomicFile.h"
#include "foundation/services/IServiceImplementation.h"
#include "foundation/services/ServicesRegistererAsset.h"
#include "foundation/singletons/ResourceAssetSingleton.h"
#include "foundation/singletons/SingletonAsset.h"
#include "tests/foundation/FoundationTestSupport.h"
#include "tests/support/TestDataFolder.h"

namespace {

using namespace Velmora::Core;
using Velmora::Core::Testing::FoundationPlayer;
using Velmora::Core::Testing::LogCapture;

struct GameSettingsAsset final : SingletonAsset<GameSettingsAsset> {
    static constexpr std::string_view TypeFullName = "Velmora.Tests.GameSettingsAsset";
};

struct TuningAsset final : ResourceAssetSingleton<TuningAsset>, IResourceAssetSingletonLoaded {
    static constexpr std::string_view TypeFullName = "Velmora.Tests.TuningAsset";
    int speed = 0;
    int loads = 0;
    static std::shared_ptr<TuningAsset> FromContent(const Engine::ContentNode& node) {
        auto asset = std::make_shared<TuningAsset>();
        asset->speed = node.Required<int>("speed");
        return asset;
    }
    void OnLoaded() override { ++loads; }
};

struct StoreAsset final : Engine::DataAsset, IServiceImplementation {
    int registrations = 0;
    void SetSelfAsImplementation() override { ++registrations; }
    void OnSetAsImplementation(const std::any&) override {}
    void OnRemovedAsImplementation() override {}
};

// Content of the test's own: a resources folder in its data folder.
class OwnContent {
public:
    OwnContent() : root(Stonewake::Testing::TestDataFolder() / "content") { setenv(Engine::ContentLoader::RootVariable, root.c_str(), 1); }
    ~OwnContent() { unsetenv(Engine::ContentLoader::RootVariable); }
    void Write(const std::string& file, const std::string& json) const { ASSERT_TRUE(Engine::AtomicFile::Write(root / file, json)); }
    std::filesystem::path root;
};

TEST(SingletonAsset, FindsOnlyALoadedAssetAndDropsASecondOne) {
    LogCapture log;
    FoundationPlayer player;
    EXPECT_EQ(GameSettingsAsset::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Velmora.Tests.GameSettingsAsset")) << "it never makes one";

    Engine::Resources& resources = Engine::Resources::Current();
    auto first = std::make_shared<GameSettingsAsset>();
    auto second = std::make_shared<GameSettingsAsset>();
    resources.Add(first);
    resources.Add(second);
    EXPECT_EQ(GameSettingsAsset::Instance(), first.get());
    EXPECT_EQ(resources.FindObjectsOfTypeAll<GameSettingsAsset>().size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "never be more than one"));
}

TEST(ResourceAssetSingleton, LoadsTheResourceNamedAfterItsTypeOnceAndTellsIt) {
    OwnContent content;
    content.Write("resources/TuningAsset.json", R"({"speed": 4})");
    FoundationPlayer player;
    TuningAsset* tuning = TuningAsset::Instance();
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->speed, 4);
    EXPECT_EQ(TuningAsset::Instance(), tuning);
    EXPECT_EQ(tuning->loads, 1);
}

TEST(ResourceAssetSingleton, WithoutAResourceTakesALoadedAssetOrNothing) {
    OwnContent content;
    FoundationPlayer player;
    EXPECT_EQ(TuningAsset::GetOrCreateInstance(), nullptr);
    auto loaded = std::make_shared<TuningAsset>();
    Engine::Resources::Current().Add(loaded);
    EXPECT_EQ(TuningAsset::Instance(), loaded.get());
}

TEST(ServicesRegistererAsset, RegistersTheListedAssetsWhenAskedAndRefusesUnknownNames) {
    FoundationPlayer player;
    auto store = std::make_shared<StoreAsset>();
    store->SetName("DesktopStore");
    Engine::Resources::Current().Add(store);
    Engine::ContentNode node = Engine::ContentNode::Parse("registerer.json", R"({"services": ["DesktopStore"]})");
    auto registerer = ServicesRegistererAsset::FromContent(node);
    EXPECT_EQ(store->registrations, 0) << "nothing registers on its own";
    registerer->RegisterServices();
    EXPECT_EQ(store->registrations, 1);

    EXPECT_THROW((void)ServicesRegistererAsset::FromContent(Engine::ContentNode::Parse("registerer.json", R"({"services": ["Missing"]})")),
                 Engine::ContentError);
}

}  // namespace

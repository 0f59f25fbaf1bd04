/*
 * Checks that records survive the way to disk and back, first through Serializer directly and then
 * through SaveController. A record or a whole GlobalSave goes to a named file in the persistent
 * data folder, and reading a missing or broken file yields a record with default values. The later
 * tests run the store twice, with a new player and a new Init each time, so that values can come
 * from the file alone. A player is booted before Serializer or SaveController is used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/save/GlobalSave.h"
#include "shell/save/SaveController.h"
#include "shell/save/Serializer.h"
#include "shell/save/SimpleBoolSave.h"
#include "shell/save/SimpleFloatSave.h"
#include "shell/save/SimpleIntSave.h"
#include "shell/save/SimpleLongSave.h"
#include "shell/save/SimpleStringSave.h"
#include "tests/shell/SaveTestSupport.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using namespace Velmora::BlockGame;
using Stonewake::Testing::HeadlessPlayer;

TEST(Serializer, WritesAndReadsRecordsAndTheSaveFileInTheDataFolder) {
    HeadlessPlayer player;
    player.Boot();
    Serializer::Init();
    SimpleStringSave name;
    name.SetValue("Ada");
    ASSERT_TRUE(Serializer::Serialize(name, "name.json"));
    EXPECT_TRUE(Serializer::FileExistsAtPDP("name.json"));
    // The exact text is compared, so a change of the key name or of the spacing in the written
    // JSON fails here.
    EXPECT_EQ(SaveTest::ReadBytes(Serializer::PersistentDataPath() / "name.json"), R"({"value":"Ada"})");
    EXPECT_EQ(Serializer::Deserialize<SimpleStringSave>("name.json").Value(), "Ada");

    // A save file written through the utility reads back through the store's own wrapper.
    GlobalSave store;
    store.Init(0.0f);
    // The name "save" in this folder is where the recovery tests and SavePath expect the store's
    // file, so the store is written in its usual place.
    ASSERT_TRUE(Serializer::Serialize(store, "save"));
    EXPECT_TRUE(Serializer::FileExistsAtPath(Serializer::PersistentDataPath(), "save"));
    // No record was fetched from the store before it was written, so the file reads back with no
    // entries.
    EXPECT_EQ(Serializer::Deserialize<GlobalSave>("save").Snapshot().SaveObjects.size(), 0u);

    Serializer::DeleteFileAtPDP("name.json");
    Serializer::DeleteFileAtPath(Serializer::PersistentDataPath(), "save");
    EXPECT_FALSE(Serializer::FileExistsAtPDP("name.json"));
    // The file was deleted by folder and name but is looked up through the other call, which shows
    // that both mean the same folder.
    EXPECT_FALSE(Serializer::FileExistsAtPDP("save"));
}

TEST(Serializer, AMissingOrBrokenFileGivesAFreshRecordAndSaysWhyWhenAsked) {
    SaveTest::LogLines log;
    HeadlessPlayer player;
    player.Boot();
    EXPECT_EQ(Serializer::Deserialize<SimpleIntSave>("absent.json").Value(), 0);
    // The log keeps collecting, so this zero has to be checked before the call that asks for the
    // warning raises the count to one.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "absent.json"), 0);
    EXPECT_EQ(Serializer::Deserialize<SimpleIntSave>("absent.json", true).Value(), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "absent.json"), 1);

    // The object is opened but the value and closing brace are absent, so the text breaks off in
    // the middle of the JSON.
    SaveTest::WriteBytes(Serializer::PersistentDataPath() / "broken.json", "{\"value\": ");
    EXPECT_EQ(Serializer::Deserialize<SimpleIntSave>("broken.json").Value(), 0);
    // A broken file is logged as an error even though no report was asked for, whereas an absent
    // one stays silent by default.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "broken.json"), 1);
}

TEST(SimpleSaves, EachOneValueRecordSurvivesARestartOfTheStore) {
    {
        HeadlessPlayer player;
        player.Boot();
        SaveController::Init(0.0f);
        SaveController::GetSaveObject<SimpleIntSave>("int")->SetValue(-7);
        SaveController::GetSaveObject<SimpleBoolSave>("bool")->SetValue(true);
        // 1LL << 40 is 1099511627776, too large for 32 bits, so a long cut down to an int on its
        // way would show.
        SaveController::GetSaveObject<SimpleLongSave>("long")->SetValue(1LL << 40);
        SaveController::GetSaveObject<SimpleStringSave>("string")->SetValue("stone");
        // 0.25 is a power of two and exact in binary, so storing it brings in no rounding.
        SaveController::GetSaveObject<SimpleFloatSave>("float")->SetValue(0.25f);
        // No wait follows, so the values must be on disk by the time this scope has destroyed the
        // player.
        SaveController::Save(true, false);
    }
    HeadlessPlayer player;
    player.Boot();
    SaveController::Init(0.0f);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("int")->Value(), -7);
    EXPECT_TRUE(SaveController::GetSaveObject<SimpleBoolSave>("bool")->Value());
    EXPECT_EQ(SaveController::GetSaveObject<SimpleLongSave>("long")->Value(), 1LL << 40);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleStringSave>("string")->Value(), "stone");
    EXPECT_FLOAT_EQ(SaveController::GetSaveObject<SimpleFloatSave>("float")->Value(), 0.25f);
}

TEST(SaveLoadedMessage, IsWrittenOnlyWhenASaveFileWasThere) {
    // The order of the passes does not matter: each one removes the file first, and removing a
    // file that is absent is not an error.
    for (const bool fileThere : {false, true}) {
        SCOPED_TRACE(fileThere);
        std::filesystem::remove(SaveTest::SavePath());
        // The file is valid but has no entries, which ties the message to the presence of a file
        // and not to any stored records.
        if (fileThere) SaveTest::WriteBytes(SaveTest::SavePath(), SaveTest::Encode(SaveTest::StoreOf({})));
        SaveTest::LogLines log;
        HeadlessPlayer player;
        player.Boot();
        SaveController::Init(0.0f);
        EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Save is loaded!"), fileThere ? 1 : 0);
    }
}

}  // namespace

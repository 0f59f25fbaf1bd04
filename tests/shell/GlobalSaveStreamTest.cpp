#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/serialization/nrbf/NrbfError.h"
#include "engine/serialization/nrbf/NrbfReader.h"
#include "engine/serialization/nrbf/NrbfWriter.h"
#include "shell/save/GlobalSaveStream.h"
#include "tests/support/NrbfTestBytes.h"

namespace {

using namespace Velmora::BlockGame;
using namespace Engine::Nrbf;
using NrbfTest::Bytes;

const char* const Library = "Stonewake, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const char* const Container = "Velmora.BlockGame.SavedDataContainer";
const char* const ContainerArray = "Velmora.BlockGame.SavedDataContainer[]";
const std::string List = std::string("System.Collections.Generic.List`1[[") + Container + ", " + Library + "]]";
const char* const AudioJson = R"({"VolumeDatas":[{"AudioType":0,"Volume":0.8}]})";
const char* const LevelJson = R"({"MaxReachedLevelIndex":3})";
constexpr std::int64_t ExitTicks = 638'400'000'000'000'000;

// Two containers in the array, a third added to the list since, and room for eight.
GlobalSaveSnapshot SampleSave() {
    GlobalSaveSnapshot save;
    save.SaveObjects = {{1527888204, AudioJson, true}, {617613459, std::nullopt, false}};
    save.ListOnlyObjects = {{1594891052, LevelJson, true}};
    save.ListItems = {0, 1, 2};
    save.ListCapacity = 8;
    save.ListVersion = 5;
    save.GameTime = 12.5f;
    save.LastExitTime = {ExitTicks, DateTimeKind::Local};
    save.LastFlushTime = 1.5f;
    save.Time = 4.0f;
    return save;
}

// SampleSave, assembled record by record from the format.
Bytes SampleSaveBytes() {
    Bytes b;
    b.Header(1).Library(2, Library);
    // 5 ClassWithMembersAndTypes: the GlobalSave root, id 1.
    b.U8(5).I32(1).Str("Velmora.BlockGame.GlobalSave").I32(6);
    b.Str("saveObjects").Str("saveObjectsList").Str("gameTime").Str("lastExitTime").Str("lastFlushTime");
    b.Str("<Time>k__BackingField");
    b.Raw({4, 3, 0, 0, 0, 0});                           // Class, SystemClass, four Primitive
    b.Str(ContainerArray).I32(2).Str(List).Raw({11, 13, 11, 11});  // Single, DateTime, Single, Single
    b.I32(2);                                              // library
    b.Reference(3).Reference(4);                           // forward references to the array and the list
    b.F32(12.5f).I64(ExitTicks | std::int64_t{2} << 62).F32(1.5f).F32(4.0f);  // kind 2: local time
    // 7 BinaryArray: saveObjects, id 3, single-dimension, rank 1, two elements of class SavedDataContainer.
    b.U8(7).I32(3).U8(0).I32(1).I32(2).U8(4).Str(Container).I32(2).Reference(5).Reference(6);
    // 4 SystemClassWithMembersAndTypes: the list, id 4.
    b.U8(4).I32(4).Str(List).I32(3).Str("_items").Str("_size").Str("_version");
    b.Raw({4, 0, 0}).Str(ContainerArray).I32(2).Raw({8, 8});  // Class, Int32, Int32
    b.Reference(7).I32(3).I32(5);
    // The first container, id 5, with its metadata; its json is a string in place, id 8.
    b.U8(5).I32(5).Str(Container).I32(3).Str("hash").Str("json").Str("<Restored>k__BackingField");
    b.Raw({0, 1, 0}).Raw({8, 1}).I32(2);                   // Primitive Int32, String, Primitive Boolean
    b.I32(1527888204).U8(6).I32(8).Str(AudioJson).U8(1);
    // 1 ClassWithId: the second container, id 6, reusing the metadata of 5; json is null.
    b.U8(1).I32(6).I32(5).I32(617613459).U8(10).U8(0);
    // The list's backing array, id 7: the shared containers by reference, a new one, then 5 nulls in one run.
    b.U8(7).I32(7).U8(0).I32(1).I32(8).U8(4).Str(Container).I32(2);
    b.Reference(5).Reference(6).Reference(9).U8(13).U8(5);
    // The list-only container, id 9, and its json, id 10.
    b.U8(1).I32(9).I32(5).I32(1594891052).U8(6).I32(10).Str(LevelJson).U8(1);
    b.End();
    return b;
}

TEST(GlobalSaveStream, EncodesTheGoldenLayoutAndDecodesItBack) {
    EXPECT_EQ(EncodeGlobalSave(SampleSave()), SampleSaveBytes().data);
    EXPECT_EQ(DecodeGlobalSave(SampleSaveBytes()), SampleSave());
}

TEST(GlobalSaveStream, RoundTripsStoresOfAnySize) {
    GlobalSaveSnapshot empty;
    GlobalSaveSnapshot one;
    one.SaveObjects = {{371857150, R"({"IsActive":true})", true}};
    one.ListItems = {0};
    one.ListCapacity = 4;
    one.LastExitTime = {DateTimeValue::MaxTicks, DateTimeKind::Utc};
    GlobalSaveSnapshot many = SampleSave();
    for (int i = 0; i < 300; ++i) {
        const bool even = i % 2 == 0;
        many.SaveObjects.push_back({i * 7919, even ? std::optional<std::string>() : std::string(i * 3, 'x') + "\xC3\xA9", even});
    }
    many.ListItems.clear();
    for (std::size_t i = 0; i < many.SaveObjects.size() + many.ListOnlyObjects.size(); ++i) many.ListItems.push_back(i);
    many.ListCapacity = 1024;
    many.ListVersion = -1;

    for (const auto* save : {&empty, &one, &many}) {
        EXPECT_EQ(DecodeGlobalSave(EncodeGlobalSave(*save)), *save);
    }
    // A capacity below the item count is raised to it.
    GlobalSaveSnapshot tight = one;
    tight.ListCapacity = 0;
    EXPECT_EQ(DecodeGlobalSave(EncodeGlobalSave(tight)).ListCapacity, 1u);
}

TEST(GlobalSaveStream, ReadsTheSameSaveInAnotherConformingLayout) {
    // Containers written in place inside the array, the list referring back to them, each null
    // on its own, untyped list metadata and a date without a time zone.
    Bytes b;
    b.Header(1).Library(2, Library);
    b.U8(5).I32(1).Str("Velmora.BlockGame.GlobalSave").I32(6);
    b.Str("saveObjects").Str("saveObjectsList").Str("gameTime").Str("lastExitTime").Str("lastFlushTime");
    b.Str("<Time>k__BackingField").Raw({4, 3, 0, 0, 0, 0}).Str(ContainerArray).I32(2).Str(List).Raw({11, 13, 11, 11});
    b.I32(2).Reference(3).Reference(4).F32(0.0f).I64(ExitTicks).F32(0.0f).F32(0.0f);
    b.U8(7).I32(3).U8(0).I32(1).I32(3).U8(4).Str(Container).I32(2);
    b.U8(5).I32(5).Str(Container).I32(3).Str("hash").Str("json").Str("<Restored>k__BackingField");
    b.Raw({0, 1, 0}).Raw({8, 1}).I32(2).I32(11).U8(6).I32(6).Str("{}").U8(0);
    b.U8(10);                                  // a null slot in the array
    b.U8(1).I32(7).I32(5).I32(22).Reference(6).U8(1);  // shares the first container's json string
    b.U8(2).I32(4).Str(List).I32(3).Str("_items").Str("_size").Str("_version");  // SystemClassWithMembers
    b.Reference(8).U8(8).U8(8).I32(2).U8(8).U8(8).I32(9);
    b.U8(16).I32(8).I32(4).Reference(7).Reference(5).U8(10).U8(10);  // ArraySingleObject
    b.End();

    GlobalSaveSnapshot expected;
    expected.SaveObjects = {{11, "{}", false}, {22, "{}", true}};
    expected.ListItems = {1, 0};
    expected.ListCapacity = 4;
    expected.ListVersion = 9;
    expected.LastExitTime = {ExitTicks, DateTimeKind::Unspecified};
    EXPECT_EQ(DecodeGlobalSave(b), expected);
}

// Replaces the first occurrence of a byte pattern; the pattern must be in the bytes.
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> bytes, const Bytes& from, const Bytes& to) {
    const auto at = std::search(bytes.begin(), bytes.end(), from.data.begin(), from.data.end());
    EXPECT_NE(at, bytes.end());
    if (at == bytes.end()) return bytes;
    const auto offset = at - bytes.begin();
    bytes.erase(at, at + static_cast<std::ptrdiff_t>(from.data.size()));
    bytes.insert(bytes.begin() + offset, to.data.begin(), to.data.end());
    return bytes;
}

// The sample save with one change made to its decoded graph, written again.
template <class Change>
std::vector<std::uint8_t> Rewritten(Change change) {
    NrbfGraph graph = ReadNrbf(SampleSaveBytes());
    change(graph);
    return WriteNrbf(graph);
}

NrbfClass& RootOf(NrbfGraph& graph) { return std::get<NrbfClass>(graph.Objects.at(graph.RootId)); }

// Gives the class of the object a copy of its metadata with one member renamed or retyped.
void EditMember(NrbfClass& object, const std::string& name, const std::string& newName, NrbfMemberType newType) {
    auto info = std::make_shared<NrbfClassInfo>(*object.Info);
    const auto at = std::find(info->MemberNames.begin(), info->MemberNames.end(), name) - info->MemberNames.begin();
    info->MemberNames[static_cast<std::size_t>(at)] = newName;
    info->MemberTypes[static_cast<std::size_t>(at)] = newType;
    object.Info = info;
}

TEST(GlobalSaveStream, RejectsCorruptOrForeignFilesWithClearErrors) {
    const std::vector<std::uint8_t> golden = SampleSaveBytes().data;
    const NrbfMemberType single = NrbfMemberType::OfPrimitive(PrimitiveType::Single);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"bad record type", Patched(golden, Bytes{}.Reference(5).Reference(6), Bytes{}.U8(0x30).Reference(6)),
         "unexpected record type 48 where a value belongs"},
        {"negative length", Patched(golden, Bytes{}.U8(0).I32(1).I32(8), Bytes{}.U8(0).I32(1).I32(-8)),
         "negative array length -8"},
        {"dangling reference", Patched(golden, Bytes{}.Reference(9), Bytes{}.Reference(99)),
         "object 7 refers to object 99, which the stream does not define"},
        {"wrong root class", Patched(golden, Bytes{}.Str("Velmora.BlockGame.GlobalSave"), Bytes{}.Str("Velmora.BlockGame.OtherSave")),
         "the root object is a Velmora.BlockGame.OtherSave, not a Velmora.BlockGame.GlobalSave"},
        {"root not a class", Bytes{}.Header().U8(6).I32(1).Str("save").End().data,
         "the root object is not a class"},
        {"missing member", Rewritten([&](NrbfGraph& g) { EditMember(RootOf(g), "gameTime", "playTime", single); }),
         "Velmora.BlockGame.GlobalSave has no member 'gameTime'"},
        {"wrong member type",
         Rewritten([](NrbfGraph& g) {
             EditMember(RootOf(g), "gameTime", "gameTime", NrbfMemberType::OfPrimitive(PrimitiveType::Int32));
             RootOf(g).Values[2] = NrbfPrimitive{std::int32_t{12}};
         }),
         "member 'gameTime' of Velmora.BlockGame.GlobalSave is not a Single"},
        {"list of another class",
         Rewritten([](NrbfGraph& g) {
             auto& list = std::get<NrbfClass>(g.Objects.at(std::get<NrbfReference>(RootOf(g).Values[1]).Id));
             auto info = std::make_shared<NrbfClassInfo>(*list.Info);
             info->Name = "System.Collections.Generic.List`1[[System.String]]";
             list.Info = info;
         }),
         "member 'saveObjectsList' of Velmora.BlockGame.GlobalSave is not a list of Velmora.BlockGame.SavedDataContainer"},
        {"list size beyond its items", Patched(golden, Bytes{}.Reference(7).I32(3), Bytes{}.Reference(7).I32(9)),
         "the list's _size 9 does not fit its 8 slots"},
        {"array item not a container",
         Rewritten([](NrbfGraph& g) {
             std::get<NrbfArray>(g.Objects.at(std::get<NrbfReference>(RootOf(g).Values[0]).Id)).Elements[0] =
                 NrbfPrimitive{std::int32_t{1}};
         }),
         "an item of saveObjects is not a Velmora.BlockGame.SavedDataContainer"},
        {"json not a string", Patched(golden, Bytes{}.I32(617613459).U8(10), Bytes{}.I32(617613459).U8(8).U8(8).I32(0)),
         "member 'json' of Velmora.BlockGame.SavedDataContainer is not a string"},
    };
    for (const auto& c : cases) {
        try {
            (void)DecodeGlobalSave(c.bytes);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const NrbfError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": got \"" << error.what() << "\"";
        }
    }
    for (std::size_t length = 0; length < golden.size(); ++length) {
        EXPECT_THROW((void)DecodeGlobalSave(std::span(golden.data(), length)), NrbfError) << length << " bytes";
    }
}

TEST(GlobalSaveStream, ReadsNullArrayAndListAsEmpty) {
    const auto bytes = Rewritten([](NrbfGraph& g) {
        RootOf(g).Values[0] = NrbfNull{};
        RootOf(g).Values[1] = NrbfNull{};
    });
    GlobalSaveSnapshot expected = SampleSave();
    expected.SaveObjects.clear();
    expected.ListOnlyObjects.clear();
    expected.ListItems.clear();
    expected.ListCapacity = 0;
    expected.ListVersion = 0;
    EXPECT_EQ(DecodeGlobalSave(bytes), expected);
}

TEST(GlobalSaveStream, RefusesAListItemThatNamesNoContainer) {
    GlobalSaveSnapshot save = SampleSave();
    save.ListItems.push_back(3);
    EXPECT_THROW((void)EncodeGlobalSave(save), NrbfError);
}

}  // namespace

namespace {

NrbfArray& ArrayOf(NrbfGraph& graph, std::size_t member) {
    return std::get<NrbfArray>(graph.Objects.at(std::get<NrbfReference>(RootOf(graph).Values[member]).Id));
}
NrbfClass& ListOf(NrbfGraph& graph) {
    return std::get<NrbfClass>(graph.Objects.at(std::get<NrbfReference>(RootOf(graph).Values[1]).Id));
}

TEST(GlobalSaveStream, AContainerReferredToManyTimesIsOneEntry) {
    // The array and the list name the first container a thousand times each.
    const auto bytes = Rewritten([](NrbfGraph& g) {
        ArrayOf(g, 0).Elements.assign(1000, NrbfReference{5});
        NrbfClass& list = ListOf(g);
        std::get<NrbfArray>(g.Objects.at(std::get<NrbfReference>(list.Values[0]).Id)).Elements.assign(1000, NrbfReference{5});
        list.Values[1] = NrbfPrimitive{std::int32_t{1000}};
    });
    const GlobalSaveSnapshot save = DecodeGlobalSave(bytes);
    EXPECT_EQ(save.SaveObjects, (std::vector<SavedEntrySnapshot>{{1527888204, AudioJson, true}}));
    EXPECT_TRUE(save.ListOnlyObjects.empty());
    EXPECT_EQ(save.ListItems, std::vector<std::size_t>(1000, 0));
    // Written again, the entry's text is there once.
    const auto written = EncodeGlobalSave(save);
    const std::string text(written.begin(), written.end());
    EXPECT_EQ(text.find(AudioJson), text.rfind(AudioJson));
}

TEST(GlobalSaveStream, RefusesEntriesSharingOneTextBeyondTheSizeBound) {
    // A thousand distinct containers share one 10 KB text: 10 MB decoded from a file of some 30 KB.
    const auto bytes = Rewritten([](NrbfGraph& g) {
        std::get<NrbfString>(g.Objects.at(8)).Text = "{\"pad\":\"" + std::string(10'000, 'x') + "\"}";
        const auto info = std::get<NrbfClass>(g.Objects.at(5)).Info;
        NrbfArray& array = ArrayOf(g, 0);
        array.Elements.clear();
        for (std::int32_t i = 0; i < 1000; ++i) {
            g.Objects.emplace(100 + i, NrbfClass{info, {NrbfPrimitive{i}, NrbfReference{8}, NrbfPrimitive{true}}});
            array.Elements.emplace_back(NrbfReference{100 + i});
        }
    });
    ASSERT_LT(bytes.size(), 40'000u);
    try {
        (void)DecodeGlobalSave(bytes);
        ADD_FAILURE() << "decoded";
    } catch (const NrbfError& error) {
        EXPECT_NE(std::string(error.what()).find("its entries would take more than 4 times the file's"), std::string::npos)
            << error.what();
    }
    // Entries with texts of their own decode, however large.
    EXPECT_NO_THROW((void)DecodeGlobalSave(Rewritten([](NrbfGraph& g) {
        const auto info = std::get<NrbfClass>(g.Objects.at(5)).Info;
        NrbfArray& array = ArrayOf(g, 0);
        array.Elements.clear();
        for (std::int32_t i = 0; i < 100; ++i) {
            g.Objects.emplace(5000 + i, NrbfString{"{\"pad\":\"" + std::string(10'000, 'x') + "\"}"});
            g.Objects.emplace(100 + i, NrbfClass{info, {NrbfPrimitive{i}, NrbfReference{5000 + i}, NrbfPrimitive{true}}});
            array.Elements.emplace_back(NrbfReference{100 + i});
        }
    })));
}

}  // namespace

/*
 * Checks the writer against hand-built expected bytes, and by reading its output back and writing
 * it again. Graphs are built directly as tables of objects keyed by id; the writer starts at the
 * root, follows references and assigns its own ids, so the ids in a graph need not match those in
 * the stream. A graph it can't represent has to raise an NrbfError instead of yielding bytes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/serialization/nrbf/NrbfError.h"
#include "engine/serialization/nrbf/NrbfReader.h"
#include "engine/serialization/nrbf/NrbfWriter.h"
#include "tests/support/NrbfTestBytes.h"

namespace {

using namespace Engine::Nrbf;
using NrbfTest::Bytes;

const NrbfMemberType ObjectType = NrbfMemberType::Of(BinaryType::Object);
const NrbfMemberType StringType = NrbfMemberType::Of(BinaryType::String);
const NrbfMemberType NodeType = NrbfMemberType::OfClass("Node", "Lib");

// Graph ids are arbitrary: the writer renumbers in writing order.
NrbfGraph PairGraph() {
    const auto pair = std::make_shared<const NrbfClassInfo>(NrbfClassInfo{
        "Pair", "Lib", {"left", "right", "label", "again"}, {NodeType, NodeType, StringType, StringType}});
    const auto node = std::make_shared<const NrbfClassInfo>(
        NrbfClassInfo{"Node", "Lib", {"value", "next"}, {NrbfMemberType::OfPrimitive(PrimitiveType::Int32), NodeType}});
    NrbfGraph graph;
    graph.RootId = 40;
    // Two members refer to string 30, and the Nodes below refer to each other, so the writer must
    // recognise objects it has already numbered or it would not finish.
    graph.Objects[40] = NrbfClass{pair, {NrbfReference{10}, NrbfReference{20}, NrbfReference{30}, NrbfReference{30}}};
    graph.Objects[10] = NrbfClass{node, {NrbfPrimitive{std::int32_t{7}}, NrbfReference{20}}};
    graph.Objects[20] = NrbfClass{node, {NrbfPrimitive{std::int32_t{9}}, NrbfReference{10}}};  // a cycle
    graph.Objects[30] = NrbfString{"hi"};
    // Nothing refers to this object, so it must not appear in the output.
    graph.Objects[99] = NrbfString{"unreachable"};
    return graph;
}

TEST(NrbfWriter, LaysOutTheGraphRootFirstWithReferencesAndSharedMetadata) {
    Bytes expected;
    // Ids are handed out as objects are met: root 40 becomes 1, the library takes 2, then 10
    // becomes 3, 20 becomes 4 and 30 becomes 5. Class objects are referred to first and written
    // later, while a string is written where it is first used.
    expected.Header(1).Library(2, "Lib");
    expected.U8(5).I32(1).Str("Pair").I32(4).Str("left").Str("right").Str("label").Str("again");
    expected.Raw({4, 4, 1, 1}).Str("Node").I32(2).Str("Node").I32(2).I32(2);
    expected.Reference(3).Reference(4).U8(6).I32(5).Str("hi").Reference(5);  // string in place, then referred to
    expected.U8(5).I32(3).Str("Node").I32(2).Str("value").Str("next").Raw({0, 4}).U8(8).Str("Node").I32(2).I32(2);
    expected.I32(7).Reference(4);
    expected.U8(1).I32(4).I32(3).I32(9).Reference(3);  // ClassWithId reusing Node's metadata
    expected.End();
    EXPECT_EQ(WriteNrbf(PairGraph()), expected.data);
}

TEST(NrbfWriter, FoldsNullRunsIntoTheShortestRecords) {
    struct Case {
        std::size_t nulls;
        Bytes encoding;
    };
    // One null costs 1 byte. A run of 2 to 255 costs 2, as its count fits in a byte, and from 256
    // on the count takes four bytes, 5 in all. The cases sit on both sides of these limits.
    const std::vector<Case> cases = {
        {1, Bytes{}.U8(10)},
        {2, Bytes{}.U8(13).U8(2)},
        {255, Bytes{}.U8(13).U8(255)},
        {256, Bytes{}.U8(14).I32(256)},
        {60000, Bytes{}.U8(14).I32(60000)},
    };
    for (const auto& c : cases) {
        NrbfGraph graph;
        graph.RootId = 1;
        std::vector<NrbfValue> elements(c.nulls + 1, NrbfNull{});
        // A value after the nulls ends the run, so the writer must emit the pending count before
        // it.
        elements.back() = NrbfPrimitive{true};
        NrbfArray array{ObjectType, std::move(elements)};
        graph.Objects[1] = array;
        Bytes expected;
        expected.Header(1).U8(7).I32(1).U8(0).I32(1).I32(static_cast<std::int32_t>(c.nulls + 1)).U8(2);
        expected.data.insert(expected.data.end(), c.encoding.data.begin(), c.encoding.data.end());
        expected.U8(8).U8(1).U8(1).End();  // the trailing element as MemberPrimitiveTyped Boolean
        EXPECT_EQ(WriteNrbf(graph), expected.data) << c.nulls;
    }
}

TEST(NrbfWriter, RoundTripsEveryPrimitiveTypeAndIsStableWhenRewritten) {
    const std::vector<NrbfPrimitive> values = {
        true, std::uint8_t{200}, CharValue{"\xE2\x82\xAC"}, DecimalValue{"79228162514264337593543950335"}, -0.125,
        std::int16_t{-300}, std::int32_t{-70000}, std::int64_t{1} << 40, std::int8_t{-1}, 3.5f, TimeSpanValue{-5},
        DateTimeValue{DateTimeValue::MaxTicks, DateTimeKind::Utc}, std::uint16_t{60000}, std::uint32_t{4000000000u},
        std::uint64_t{1} << 63};
    // The class object below shares this metadata, so members added in the loop show up there too.
    // Names, types and values must grow together to stay matched.
    auto info = std::make_shared<NrbfClassInfo>(NrbfClassInfo{"All", {}, {}, {}});
    NrbfClass all{info, {}};
    for (std::size_t i = 0; i < values.size(); ++i) {
        info->MemberNames.push_back("m" + std::to_string(i));
        info->MemberTypes.push_back(NrbfMemberType::OfPrimitive(PrimitiveTypeOf(values[i])));
        all.Values.emplace_back(values[i]);
    }
    info->MemberNames.push_back("boxed");  // a primitive in a member typed Object
    info->MemberTypes.push_back(ObjectType);
    all.Values.emplace_back(NrbfPrimitive{2.5});
    NrbfGraph graph;
    graph.RootId = 1;
    graph.Objects[1] = all;

    const std::vector<std::uint8_t> bytes = WriteNrbf(graph);
    const NrbfGraph read = ReadNrbf(bytes);
    const auto& readBack = std::get<NrbfClass>(*read.Find(read.RootId));
    // The reader builds its own metadata, so this compares contents, not pointers.
    EXPECT_EQ(*readBack.Info, *info);
    EXPECT_EQ(readBack.Values, all.Values);
    EXPECT_EQ(WriteNrbf(read), bytes);
    // The first write renumbers PairGraph's ids; reading that and writing it again must change
    // nothing further.
    EXPECT_EQ(WriteNrbf(ReadNrbf(WriteNrbf(PairGraph()))), WriteNrbf(PairGraph()));
}

TEST(NrbfWriter, RefusesGraphsItCannotWrite) {
    struct Case {
        const char* name;
        NrbfGraph graph;
        const char* message;
    };
    // Builds a root class H with one member, so a case goes wrong only through the type or value
    // passed in.
    auto holder = [](NrbfMemberType type, NrbfValue value) {
        NrbfGraph graph;
        graph.RootId = 1;
        graph.Objects[1] = NrbfClass{std::make_shared<const NrbfClassInfo>(NrbfClassInfo{"H", {}, {"m"}, {type}}), {value}};
        return graph;
    };
    NrbfGraph noRoot;
    noRoot.RootId = 3;
    NrbfGraph noInfo;
    noInfo.RootId = 1;
    noInfo.Objects[1] = NrbfClass{};
    NrbfGraph mismatched = holder(ObjectType, NrbfNull{});
    // The metadata still lists one member, but the object now has no values.
    std::get<NrbfClass>(mismatched.Objects[1]).Values.clear();
    NrbfGraph tooManyNulls;
    tooManyNulls.RootId = 1;
    // The writer applies the same cap as the reader, so 65537 nulls are refused on writing too.
    tooManyNulls.Objects[1] = NrbfArray{ObjectType, std::vector<NrbfValue>(MaxNullElements + 1, NrbfNull{})};

    NrbfGraph notUtf8;
    notUtf8.RootId = 1;
    // The reader keeps a string object with these bytes but the writer refuses it, so a graph that
    // was read successfully may still fail to be written.
    notUtf8.Objects[1] = NrbfString{"\xC3\x28"};

    const std::vector<Case> cases = {
        {"missing root", noRoot, "it has no object 3"},
        {"dangling reference", holder(ObjectType, NrbfReference{5}), "it has no object 5"},
        {"primitive of another type", holder(NrbfMemberType::OfPrimitive(PrimitiveType::Int32), NrbfPrimitive{1.0f}),
         "H.m does not hold a value of its primitive type"},
        {"null in a primitive member", holder(NrbfMemberType::OfPrimitive(PrimitiveType::Int32), NrbfNull{}), "H.m does not hold"},
        {"date and time out of range", holder(NrbfMemberType::OfPrimitive(PrimitiveType::DateTime), NrbfPrimitive{DateTimeValue{-1}}),
         "date and time out of range"},
        {"broken character", holder(NrbfMemberType::OfPrimitive(PrimitiveType::Char), NrbfPrimitive{CharValue{"ab"}}),
         "a character is not one UTF-8 sequence"},
        {"class without metadata", noInfo, "a class object has no metadata"},
        {"values not matching members", mismatched, "mismatched member lists"},
        {"more nulls than a reader takes", tooManyNulls, "the arrays hold more than 65536 nulls"},
        {"string not UTF-8", notUtf8, "a string is not valid UTF-8"},
        {"name not UTF-8", holder(NrbfMemberType::OfSystemClass("\xFF"), NrbfNull{}), "a string is not valid UTF-8"},
    };
    for (const auto& c : cases) {
        try {
            (void)WriteNrbf(c.graph);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const NrbfError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": got \"" << error.what() << "\"";
        }
    }
}

}  // namespace

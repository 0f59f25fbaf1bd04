/*
 * Feeds the NRBF reader hand-built byte streams and checks the object graph it returns or the
 * error it throws. The tests assemble records with a Bytes builder, ReadNrbf turns them into a
 * graph keyed by object id, and objects are then looked up by id or reached through references
 * with Resolve. An object written in place inside another is stored under its own id, with a
 * reference left where it stood. Malformed input has to end in an NrbfError that names the
 * problem, not in a partial graph.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serialization/nrbf/NrbfError.h"
#include "engine/serialization/nrbf/NrbfReader.h"
#include "tests/support/NrbfTestBytes.h"

namespace {

using namespace Engine::Nrbf;
using NrbfTest::Bytes;

// A "Pair" whose members refer forward to two "Node" objects (the second reusing the first's
// metadata through ClassWithId) and hold a string in place.
Bytes PairStream() {
    Bytes b;
    b.Header(1).Library(2, "Lib");
    // Pair has id 1, the library 2, the Nodes 3 and 4, and the string 5. After the member names
    // come one type code per member, then the details the class types need, and last the library
    // id of Pair itself.
    b.U8(5).I32(1).Str("Pair").I32(3).Str("left").Str("right").Str("label");  // ClassWithMembersAndTypes
    b.Raw({4, 4, 1}).Str("Node").I32(2).Str("Node").I32(2).I32(2);           // Class, Class, String; library 2
    // Objects 3 and 4 are defined further down, so these references can't be resolved yet while
    // Pair is being read.
    b.Reference(3).Reference(4).U8(6).I32(5).Str("hi");                      // BinaryObjectString in place
    b.U8(5).I32(3).Str("Node").I32(1).Str("value").Raw({0, 8}).I32(2).I32(7);  // Int32 member
    b.U8(1).I32(4).I32(3).I32(9);                                            // ClassWithId, metadata of 3
    b.End();
    return b;
}

TEST(NrbfReader, ResolvesForwardReferencesAndSharedMetadata) {
    const NrbfGraph graph = ReadNrbf(PairStream());
    const auto* pair = std::get_if<NrbfClass>(graph.Find(graph.RootId));
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->Info->Name, "Pair");
    EXPECT_EQ(pair->Info->LibraryName, "Lib");
    EXPECT_EQ(pair->Info->MemberTypes[0], NrbfMemberType::OfClass("Node", "Lib"));

    const auto* left = graph.Resolve<NrbfClass>(*pair->Member("left"));
    const auto* right = graph.Resolve<NrbfClass>(*pair->Member("right"));
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(*PrimitiveAs<std::int32_t>(*left->Member("value")), 7);
    EXPECT_EQ(*PrimitiveAs<std::int32_t>(*right->Member("value")), 9);
    // This compares pointers: both Nodes share one metadata object, not two equal copies.
    EXPECT_EQ(left->Info, right->Info);
    EXPECT_EQ(graph.Resolve<NrbfString>(*pair->Member("label"))->Text, "hi");
    EXPECT_EQ(pair->Member("missing"), nullptr);
}

TEST(NrbfReader, ExpandsAllThreeNullEncodingsInArrays) {
    Bytes b;
    // The records below must add up to the announced 9 elements: 1 null + 1 value + 0 + 3 + 4
    // nulls. The value lands at index 1, and the empty run is accepted but adds nothing.
    b.Header(1).U8(16).I32(1).I32(9);  // ArraySingleObject of 9
    b.U8(10);                          // ObjectNull
    b.U8(8).U8(8).I32(5);              // MemberPrimitiveTyped Int32
    b.U8(13).U8(0);                    // ObjectNullMultiple256 of none
    b.U8(13).U8(3);                    // ObjectNullMultiple256
    b.U8(14).I32(4);                   // ObjectNullMultiple
    b.End();
    const NrbfGraph graph = ReadNrbf(b);
    const auto& array = std::get<NrbfArray>(*graph.Find(1));
    ASSERT_EQ(array.Elements.size(), 9u);
    EXPECT_EQ(array.ElementType.Kind, BinaryType::Object);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(std::holds_alternative<NrbfNull>(array.Elements[i]), i != 1) << i;
    }
    EXPECT_EQ(*PrimitiveAs<std::int32_t>(array.Elements[1]), 5);
}

TEST(NrbfReader, ReadsUntypedClassesObjectsInPlaceAndOtherArrayForms) {
    Bytes b;
    b.Header(1).Library(7, "Lib");
    // This record kind carries no type codes, so the four members count as Object and their values
    // arrive as full records.
    b.U8(3).I32(1).Str("Box").I32(4).Str("inner").Str("count").Str("names").Str("bytes").I32(7);  // ClassWithMembers
    b.U8(4).I32(2).Str("Inner").I32(1).Str("x").Raw({0, 11}).F32(1.5f);  // SystemClassWithMembersAndTypes in place
    b.U8(8).U8(9).I64(-42);                                               // MemberPrimitiveTyped Int64
    // The first element defines string 4 in place and the second refers back to it, so both read
    // as a reference to 4.
    b.U8(17).I32(3).I32(3).U8(6).I32(4).Str("a").Reference(4).U8(10);   // ArraySingleString in place
    // Rank 1, length 2, lower bound 10, then two raw bytes. The graph holds just those two
    // elements, with nothing added for the lower bound.
    b.U8(7).I32(5).U8(3).I32(1).I32(2).I32(10).U8(0).U8(2).Raw({0xAB, 0xCD});  // BinaryArray SingleOffset of Byte
    b.End();
    const NrbfGraph graph = ReadNrbf(b);
    const auto& box = std::get<NrbfClass>(*graph.Find(1));
    EXPECT_EQ(box.Info->MemberTypes[0].Kind, BinaryType::Object);
    EXPECT_EQ(box.Info->LibraryName, "Lib");
    const auto* inner = graph.Resolve<NrbfClass>(*box.Member("inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->Info->LibraryName.empty());
    EXPECT_EQ(*PrimitiveAs<float>(*inner->Member("x")), 1.5f);
    EXPECT_EQ(*PrimitiveAs<std::int64_t>(*box.Member("count")), -42);
    const auto* names = graph.Resolve<NrbfArray>(*box.Member("names"));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->Elements, (std::vector<NrbfValue>{NrbfReference{4}, NrbfReference{4}, NrbfNull{}}));
    const auto* bytes = graph.Resolve<NrbfArray>(*box.Member("bytes"));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes->Elements, (std::vector<NrbfValue>{NrbfPrimitive{std::uint8_t{0xAB}}, NrbfPrimitive{std::uint8_t{0xCD}}}));
}

struct PrimitiveCase {
    const char* name;
    std::uint8_t type;
    std::vector<std::uint8_t> raw;
    NrbfPrimitive expected;
};

TEST(NrbfReader, ReadsEveryPrimitiveType) {
    // The tick count is below 2^62, which leaves the top two bits for the kind: 0 is unspecified,
    // 1 is UTC, 2 and 3 are both local. The ticks must come back without those bits.
    const std::uint64_t ticks = 638'400'000'000'000'000;
    // Packs the lowest n bytes, least significant first, as the stream stores numbers: 0x12345678
    // with n = 4 gives 78 56 34 12.
    auto le = [](std::uint64_t v, int n) {
        std::vector<std::uint8_t> out;
        for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return out;
    };
    const std::vector<PrimitiveCase> cases = {
        {"Boolean", 1, {1}, true},
        {"Byte", 2, {200}, std::uint8_t{200}},
        {"Char ascii", 3, {'A'}, CharValue{"A"}},
        {"Char two bytes", 3, {0xC3, 0xA9}, CharValue{"\xC3\xA9"}},
        {"Decimal", 5, {4, '-', '1', '.', '5'}, DecimalValue{"-1.5"}},
        {"Double", 6, le(std::bit_cast<std::uint64_t>(0.25), 8), 0.25},
        {"Int16", 7, {0xFE, 0xFF}, std::int16_t{-2}},
        {"Int32", 8, {0x78, 0x56, 0x34, 0x12}, std::int32_t{0x12345678}},
        {"Int64", 9, le(static_cast<std::uint64_t>(-3), 8), std::int64_t{-3}},
        {"SByte", 10, {0x80}, std::int8_t{-128}},
        {"Single", 11, le(std::bit_cast<std::uint32_t>(-2.5f), 4), -2.5f},
        {"TimeSpan", 12, le(600'000'000, 8), TimeSpanValue{600'000'000}},
        {"DateTime unspecified", 13, le(ticks, 8), DateTimeValue{static_cast<std::int64_t>(ticks), DateTimeKind::Unspecified}},
        {"DateTime utc", 13, le(ticks | 1ull << 62, 8), DateTimeValue{static_cast<std::int64_t>(ticks), DateTimeKind::Utc}},
        {"DateTime local", 13, le(ticks | 2ull << 62, 8), DateTimeValue{static_cast<std::int64_t>(ticks), DateTimeKind::Local}},
        {"DateTime local ambiguous", 13, le(ticks | 3ull << 62, 8), DateTimeValue{static_cast<std::int64_t>(ticks), DateTimeKind::Local}},
        {"UInt16", 14, {0xFF, 0xFF}, std::uint16_t{65535}},
        {"UInt32", 15, {0xFF, 0xFF, 0xFF, 0xFF}, std::uint32_t{0xFFFFFFFF}},
        {"UInt64", 16, le(~0ull, 8), std::uint64_t{~0ull}},
    };
    for (const auto& c : cases) {
        Bytes b;
        b.Header(1).U8(4).I32(1).Str("Holder").I32(1).Str("v").U8(0).U8(c.type);
        // The member is declared primitive, so its value follows the metadata as bare bytes, with
        // no record type in front.
        b.data.insert(b.data.end(), c.raw.begin(), c.raw.end());
        b.End();
        const NrbfGraph graph = ReadNrbf(b);
        EXPECT_EQ(std::get<NrbfClass>(*graph.Find(1)).Values[0], NrbfValue{c.expected}) << c.name;
    }
}

TEST(NrbfReader, ReadsMultiByteStringLengths) {
    // Lengths are stored seven bits per byte: 127 is the largest that fits in one byte, 128 and
    // 300 take two, and 20000 takes three because it exceeds 16383.
    for (const std::size_t length : {127u, 128u, 300u, 20000u}) {
        const std::string text(length, 'x');
        Bytes b;
        b.Header(1).U8(6).I32(1).Str(text).End();
        EXPECT_EQ(std::get<NrbfString>(*ReadNrbf(b).Find(1)).Text, text) << length;
    }
}

TEST(NrbfReader, RejectsEveryPrefixOfAValidStream) {
    const Bytes full = PairStream();
    // The longest prefix lacks only the last byte, and even that one must be rejected, as must the
    // empty one.
    for (std::size_t length = 0; length < full.data.size(); ++length) {
        const std::span<const std::uint8_t> prefix(full.data.data(), length);
        EXPECT_THROW((void)ReadNrbf(prefix), NrbfError) << "prefix of " << length << " bytes";
    }
}

struct CorruptCase {
    const char* name;
    Bytes bytes;
    const char* message;  // a part of the error message
};

// Header and a one-member system class "C" typed Object whose value follows.
Bytes ObjectHolder() {
    Bytes b;
    // Type code 2 declares the member as Object, so the value the caller appends must be a full
    // record.
    b.Header(1).U8(4).I32(1).Str("C").I32(1).Str("m").U8(2);
    return b;
}

Bytes NestedTooDeep() {
    Bytes b = ObjectHolder();
    // The records take ids 2 to 66 and borrow the metadata of object 1. With a limit of 64 the
    // loop writes 65 of them. No end marker follows, so the depth check must act before the reader
    // runs out of bytes.
    for (int i = 0; i < MaxNestingDepth + 1; ++i) b.U8(1).I32(i + 2).I32(1);  // each ClassWithId holds the next
    return b;
}

// Of the string length cases, FF FF FF FF 0F decodes to 2^32 - 1, above the limit, while 80 01 is
// a valid 128 with only one byte of text behind it.
TEST(NrbfReader, RejectsCorruptStreamsWithClearErrors) {
    // The header takes 1 + 4 * 4 = 17 bytes, so the first record's type sits at byte 17. An object
    // array's length can't be judged by the bytes left, because one five-byte record can stand for
    // a huge run of nulls; the cap of 65536 nulls bounds that instead. A primitive array needs at
    // least one byte per element, so 1000 elements with 5 bytes left can be refused at once.
    const std::vector<CorruptCase> cases = {
        {"empty", Bytes{}, "the stream ends early"},
        {"not a stream", Bytes{}.U8(5).I32(1), "not an NRBF stream"},
        {"bad version", Bytes{}.U8(0).I32(1).I32(-1).I32(2).I32(0).End(), "unsupported format version 2.0"},
        {"unknown record type", Bytes{}.Header().U8(0x42), "at byte 17: unexpected record type 66 at the top level"},
        {"method call", Bytes{}.Header().U8(21), "unexpected record type 21"},
        {"reference at top level", Bytes{}.Header().Reference(1).End(), "unexpected record type 9"},
        {"negative array length", Bytes{}.Header().U8(16).I32(1).I32(-1).End(), "negative array length -1"},
        {"array longer than the stream", Bytes{}.Header().U8(16).I32(1).I32(0x7FFFFFFF).U8(10), "ends early"},
        {"primitive array longer than the stream", Bytes{}.Header().U8(15).I32(1).I32(1000).U8(8).I32(0).End(),
         "array of 1000 elements exceeds the bytes left"},
        {"negative member count", Bytes{}.Header().U8(4).I32(1).Str("C").I32(-5), "negative member count -5"},
        {"member count beyond the stream", Bytes{}.Header().U8(4).I32(1).Str("C").I32(1000).End(),
         "member count 1000 exceeds"},
        {"string length over five bytes", Bytes{}.Header().U8(6).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}),
         "string length exceeds 2^31 - 1 bytes"},
        {"string longer than the stream", Bytes{}.Header().U8(6).I32(1).Raw({0x80, 0x01, 'a'}), "ends early"},
        {"dangling reference", ObjectHolder().Reference(99).End(),
         "object 1 refers to object 99, which the stream does not define"},
        {"missing root", Bytes{}.Header(5).U8(6).I32(1).Str("x").End(), "the root object 5 is not in the stream"},
        {"duplicate object id", Bytes{}.Header().U8(6).I32(1).Str("a").U8(6).I32(1).Str("b").End(),
         "object id 1 is defined twice"},
        {"object id zero", Bytes{}.Header().U8(6).I32(0).Str("a").End(), "object id 0 is not allowed"},
        {"unknown metadata", Bytes{}.Header().U8(1).I32(1).I32(7).End(), "no earlier class record has id 7"},
        {"unknown library", Bytes{}.Header().U8(5).I32(1).Str("C").I32(0).I32(9).End(), "library id 9 is not defined"},
        {"duplicate library", Bytes{}.Header().Library(2, "a").Library(2, "b").End(), "library id 2 is defined twice"},
        {"null run as a member", ObjectHolder().U8(13).U8(2).End(), "a run of nulls outside an array"},
        {"null run past the array", Bytes{}.Header().U8(16).I32(1).I32(3).U8(13).U8(4).End(),
         "a run of 4 nulls overflows the 3 elements left"},
        {"negative null run", Bytes{}.Header().U8(16).I32(1).I32(3).U8(14).I32(-3).End(), "a run of -3 nulls"},
        {"null runs beyond the cap", Bytes{}.Header().U8(16).I32(1).I32(0x7FFFFFFF).U8(14).I32(0x7FFFFFFF).End(),
         "the arrays hold more than 65536 nulls"},
        {"nested too deep", NestedTooDeep(), "records nested more than 64 deep"},
        {"multi-dimensional array", Bytes{}.Header().U8(7).I32(1).U8(2).I32(2).I32(1).I32(1).U8(0).U8(8).End(),
         "multi-dimensional arrays are not supported"},
        {"array rank", Bytes{}.Header().U8(7).I32(1).U8(0).I32(3).End(), "array rank 3 where 1 is needed"},
        {"unused primitive type", Bytes{}.Header().U8(15).I32(1).I32(1).U8(4).End(), "invalid primitive type 4"},
        {"string as a primitive", ObjectHolder().U8(8).U8(18).End(), "invalid primitive type 18"},
        {"invalid member type", Bytes{}.Header().U8(4).I32(1).Str("C").I32(1).Str("m").U8(9).End(),
         "invalid member type 9"},
        {"date and time out of range", ObjectHolder().U8(8).U8(13).I64(0x3FFFFFFFFFFFFFFF).End(),
         "date and time out of range"},
        {"invalid character", ObjectHolder().U8(8).U8(3).Raw({0xC3, 0x41}).End(), "invalid UTF-8 character"},
        {"bytes after the end", Bytes{}.Header().U8(6).I32(1).Str("a").End().U8(0), "unexpected bytes after the end"},
        {"class name not UTF-8", Bytes{}.Header().U8(4).I32(1).Raw({2, 0xC3, 0x28}).I32(0).End(), "a string is not valid UTF-8"},
    };
    for (const auto& c : cases) {
        try {
            (void)ReadNrbf(c.bytes);
            // Reached only when the stream was accepted. The loop carries on after a mismatch, so
            // one run reports several failing cases.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const NrbfError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": got \"" << error.what() << "\"";
        }
    }
}

// The bytes C3 28 are not valid UTF-8, yet a string object keeps them unchanged. As a class name
// the same bytes are an error, as the corrupt cases show.
TEST(NrbfReader, KeepsAStringObjectThatIsNotUtf8ForItsReaderToJudge) {
    const NrbfGraph graph = ReadNrbf(Bytes{}.Header().U8(6).I32(1).Raw({2, 0xC3, 0x28}).End());
    EXPECT_EQ(std::get<NrbfString>(graph.Objects.at(1)).Text, "\xC3\x28");
}

}  // namespace

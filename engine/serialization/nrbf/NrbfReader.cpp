#include "engine/serialization/nrbf/NrbfReader.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/serialization/nrbf/BinaryCursor.h"
#include "engine/serialization/nrbf/NrbfRecordType.h"

namespace Engine::Nrbf {
namespace {

// A value read where an element may stand; a null run stands for Repeat nulls.
struct Element {
    NrbfValue Value;
    std::int64_t Repeat = 1;
};

// The least number of bytes one value of the type takes, for sizing checks.
std::size_t MinimumSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
        default: return 1;
    }
}

std::string RecordTypeText(std::uint8_t type) { return "record type " + std::to_string(type); }

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : cursor(bytes) {}

    NrbfGraph Read() {
        ReadHeader();
        for (;;) {
            const std::size_t start = cursor.Position();
            const std::uint8_t type = cursor.ReadByte();
            if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
            if (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                ReadLibrary();
            } else if (!ReadObject(type, start, 0)) {
                BinaryCursor::FailAt(start, "unexpected " + RecordTypeText(type) + " at the top level");
            }
        }
        if (cursor.Remaining() != 0) cursor.Fail("unexpected bytes after the end of the stream");
        if (graph.Find(graph.RootId) == nullptr) {
            throw NrbfError("the root object " + std::to_string(graph.RootId) + " is not in the stream");
        }
        CheckReferences();
        return std::move(graph);
    }

private:
    void ReadHeader() {
        const std::uint8_t type = cursor.ReadByte();
        if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            BinaryCursor::FailAt(0, "not an NRBF stream: it starts with " + RecordTypeText(type));
        }
        graph.RootId = cursor.ReadInt<std::int32_t>();
        cursor.ReadInt<std::int32_t>();  // header id: this format carries no headers we use
        const auto major = cursor.ReadInt<std::int32_t>();
        const auto minor = cursor.ReadInt<std::int32_t>();
        if (major != 1 || minor != 0) {
            cursor.Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        }
    }

    void ReadLibrary() {
        const std::size_t start = cursor.Position();
        const auto id = cursor.ReadInt<std::int32_t>();
        std::string name = cursor.ReadLengthPrefixedString();
        if (!libraries.try_emplace(id, std::move(name)).second) {
            BinaryCursor::FailAt(start, "library id " + std::to_string(id) + " is defined twice");
        }
    }

    const std::string& LibraryName() {
        const std::size_t start = cursor.Position();
        const auto id = cursor.ReadInt<std::int32_t>();
        const auto found = libraries.find(id);
        if (found == libraries.end()) {
            BinaryCursor::FailAt(start, "library id " + std::to_string(id) + " is not defined before its use");
        }
        return found->second;
    }

    // Reserves the id of an object being read, so that a second definition is caught where it stands.
    std::int32_t ReadNewObjectId() {
        const std::size_t start = cursor.Position();
        const auto id = cursor.ReadInt<std::int32_t>();
        if (id == 0) BinaryCursor::FailAt(start, "object id 0 is not allowed");
        if (!graph.Objects.try_emplace(id).second) {
            BinaryCursor::FailAt(start, "object id " + std::to_string(id) + " is defined twice");
        }
        return id;
    }

    // A count of items that each take at least one byte, checked before anything is sized by it.
    std::size_t ReadCount(const char* what) {
        const std::size_t start = cursor.Position();
        const auto count = cursor.ReadInt<std::int32_t>();
        if (count < 0) BinaryCursor::FailAt(start, std::string("negative ") + what + " " + std::to_string(count));
        if (static_cast<std::size_t>(count) > cursor.Remaining()) {
            BinaryCursor::FailAt(start, std::string(what) + " " + std::to_string(count) + " exceeds the " +
                                            std::to_string(cursor.Remaining()) + " bytes left");
        }
        return static_cast<std::size_t>(count);
    }

    PrimitiveType ReadPrimitiveType() {
        const std::uint8_t type = cursor.ReadByte();
        if (type == 0 || type == 4 || type > static_cast<std::uint8_t>(PrimitiveType::UInt64)) {
            cursor.Fail("invalid primitive type " + std::to_string(type));
        }
        return static_cast<PrimitiveType>(type);
    }

    BinaryType ReadBinaryType() {
        const std::uint8_t type = cursor.ReadByte();
        if (type > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            cursor.Fail("invalid member type " + std::to_string(type));
        }
        return static_cast<BinaryType>(type);
    }

    void ReadAdditionalInfo(NrbfMemberType& type) {
        switch (type.Kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: type.Primitive = ReadPrimitiveType(); break;
            case BinaryType::SystemClass: type.ClassName = cursor.ReadLengthPrefixedString(); break;
            case BinaryType::Class:
                type.ClassName = cursor.ReadLengthPrefixedString();
                type.LibraryName = LibraryName();
                break;
            default: break;
        }
    }

    NrbfPrimitive ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean: return cursor.ReadByte() != 0;
            case PrimitiveType::Byte: return cursor.ReadByte();
            case PrimitiveType::Char: return ReadChar();
            case PrimitiveType::Decimal: return DecimalValue{cursor.ReadLengthPrefixedString()};
            case PrimitiveType::Double: return cursor.ReadDouble();
            case PrimitiveType::Int16: return cursor.ReadInt<std::int16_t>();
            case PrimitiveType::Int32: return cursor.ReadInt<std::int32_t>();
            case PrimitiveType::Int64: return cursor.ReadInt<std::int64_t>();
            case PrimitiveType::SByte: return cursor.ReadInt<std::int8_t>();
            case PrimitiveType::Single: return cursor.ReadSingle();
            case PrimitiveType::TimeSpan: return TimeSpanValue{cursor.ReadInt<std::int64_t>()};
            case PrimitiveType::DateTime: return ReadDateTime();
            case PrimitiveType::UInt16: return cursor.ReadInt<std::uint16_t>();
            case PrimitiveType::UInt32: return cursor.ReadInt<std::uint32_t>();
            case PrimitiveType::UInt64: return cursor.ReadInt<std::uint64_t>();
            default: cursor.Fail("invalid primitive type " + std::to_string(static_cast<int>(type)));
        }
    }

    CharValue ReadChar() {
        const std::size_t start = cursor.Position();
        const std::uint8_t lead = cursor.ReadByte();
        const int length = Utf8SequenceLength(lead);
        if (length == 0) BinaryCursor::FailAt(start, "invalid UTF-8 character");
        CharValue value{std::string(1, static_cast<char>(lead))};
        for (int i = 1; i < length; ++i) {
            const std::uint8_t next = cursor.ReadByte();
            if ((next & 0xC0) != 0x80) BinaryCursor::FailAt(start, "invalid UTF-8 character");
            value.Utf8.push_back(static_cast<char>(next));
        }
        return value;
    }

    DateTimeValue ReadDateTime() {
        const std::size_t start = cursor.Position();
        const auto raw = cursor.ReadInt<std::uint64_t>();
        const auto ticks = static_cast<std::int64_t>(raw & ((std::uint64_t{1} << 62) - 1));
        if (ticks > DateTimeValue::MaxTicks) BinaryCursor::FailAt(start, "date and time out of range");
        // Kind 3 marks a local time in the hour that repeats when daylight saving ends.
        const auto kind = raw >> 62;
        return {ticks, kind == 0 ? DateTimeKind::Unspecified : kind == 1 ? DateTimeKind::Utc : DateTimeKind::Local};
    }

    // Reads an object record of the given type and returns its id; nothing when the type names
    // no object record.
    std::optional<std::int32_t> ReadObject(std::uint8_t type, std::size_t start, int depth) {
        if (depth > MaxNestingDepth) {
            BinaryCursor::FailAt(start, "records nested more than " + std::to_string(MaxNestingDepth) + " deep");
        }
        switch (static_cast<RecordType>(type)) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: return ReadClass(static_cast<RecordType>(type), depth);
            case RecordType::BinaryObjectString: {
                const std::int32_t id = ReadNewObjectId();
                // Kept as stored: whoever reads the graph decides what a text that is not UTF-8 costs.
                graph.Objects[id] = NrbfString{cursor.ReadLengthPrefixedBytes()};
                return id;
            }
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: return ReadArray(static_cast<RecordType>(type), depth);
            default: return std::nullopt;
        }
    }

    std::shared_ptr<const NrbfClassInfo> ReadClassInfo(RecordType type) {
        auto info = std::make_shared<NrbfClassInfo>();
        info->Name = cursor.ReadLengthPrefixedString();
        const std::size_t count = ReadCount("member count");
        info->MemberNames.resize(count);
        for (auto& name : info->MemberNames) name = cursor.ReadLengthPrefixedString();
        // Without member types every value is a record of its own, as for members typed Object.
        info->MemberTypes.resize(count);
        if (type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes) {
            for (auto& memberType : info->MemberTypes) memberType.Kind = ReadBinaryType();
            for (auto& memberType : info->MemberTypes) ReadAdditionalInfo(memberType);
        }
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
            info->LibraryName = LibraryName();
        }
        return info;
    }

    std::int32_t ReadClass(RecordType type, int depth) {
        const std::int32_t id = ReadNewObjectId();
        std::shared_ptr<const NrbfClassInfo> info;
        if (type == RecordType::ClassWithId) {
            const std::size_t start = cursor.Position();
            const auto metadataId = cursor.ReadInt<std::int32_t>();
            const auto found = classInfos.find(metadataId);
            if (found == classInfos.end()) {
                BinaryCursor::FailAt(start, "no earlier class record has id " + std::to_string(metadataId));
            }
            info = found->second;
        } else {
            info = ReadClassInfo(type);
            classInfos.emplace(id, info);
        }
        if (info->MemberTypes.size() > cursor.Remaining()) {
            cursor.Fail("the class " + info->Name + " has more members than the bytes left");
        }
        NrbfClass object{info, {}};
        object.Values.reserve(info->MemberTypes.size());
        for (const auto& memberType : info->MemberTypes) {
            if (memberType.Kind == BinaryType::Primitive) {
                object.Values.emplace_back(ReadPrimitive(memberType.Primitive));
            } else {
                object.Values.push_back(ReadElement(depth, false).Value);
            }
        }
        graph.Objects[id] = std::move(object);
        return id;
    }

    std::int32_t ReadArray(RecordType type, int depth) {
        const std::int32_t id = ReadNewObjectId();
        NrbfArray array;
        std::size_t length = 0;
        if (type == RecordType::BinaryArray) {
            const std::uint8_t shape = cursor.ReadByte();
            if (shape > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
                cursor.Fail("invalid array shape " + std::to_string(shape));
            }
            const auto arrayType = static_cast<BinaryArrayType>(shape);
            if (arrayType == BinaryArrayType::Rectangular || arrayType == BinaryArrayType::RectangularOffset) {
                cursor.Fail("multi-dimensional arrays are not supported");
            }
            const auto rank = cursor.ReadInt<std::int32_t>();
            if (rank != 1) cursor.Fail("array rank " + std::to_string(rank) + " where 1 is needed");
            length = ReadLength();
            if (arrayType == BinaryArrayType::SingleOffset || arrayType == BinaryArrayType::JaggedOffset) {
                cursor.ReadInt<std::int32_t>();  // lower bound: the elements read the same either way
            }
            array.ElementType.Kind = ReadBinaryType();
            ReadAdditionalInfo(array.ElementType);
        } else {
            length = ReadLength();
            array.ElementType.Kind = type == RecordType::ArraySingleString ? BinaryType::String
                                   : type == RecordType::ArraySingleObject ? BinaryType::Object
                                                                           : BinaryType::Primitive;
            if (type == RecordType::ArraySinglePrimitive) array.ElementType.Primitive = ReadPrimitiveType();
        }
        if (array.ElementType.Kind == BinaryType::Primitive) {
            if (length > cursor.Remaining() / MinimumSize(array.ElementType.Primitive)) {
                cursor.Fail("array of " + std::to_string(length) + " elements exceeds the bytes left");
            }
            array.Elements.reserve(length);
            for (std::size_t i = 0; i < length; ++i) array.Elements.emplace_back(ReadPrimitive(array.ElementType.Primitive));
        } else {
            // Not reserved up front: the length may be large while null runs fill it cheaply.
            while (array.Elements.size() < length) {
                const std::size_t start = cursor.Position();
                const Element element = ReadElement(depth, true);
                const std::size_t left = length - array.Elements.size();
                if (element.Repeat > static_cast<std::int64_t>(left)) {
                    BinaryCursor::FailAt(start, "a run of " + std::to_string(element.Repeat) + " nulls overflows the " +
                                                    std::to_string(left) + " elements left in the array");
                }
                const auto repeat = static_cast<std::size_t>(element.Repeat);
                if (std::holds_alternative<NrbfNull>(element.Value) && (nullElements += repeat) > MaxNullElements) {
                    BinaryCursor::FailAt(start, "the arrays hold more than " + std::to_string(MaxNullElements) + " nulls");
                }
                array.Elements.insert(array.Elements.end(), repeat, element.Value);
            }
        }
        graph.Objects[id] = std::move(array);
        return id;
    }

    std::size_t ReadLength() {
        const std::size_t start = cursor.Position();
        const auto length = cursor.ReadInt<std::int32_t>();
        if (length < 0) BinaryCursor::FailAt(start, "negative array length " + std::to_string(length));
        return static_cast<std::size_t>(length);
    }

    // A value written as a record of its own: a member not typed primitive, or an element.
    Element ReadElement(int depth, bool inArray) {
        for (;;) {
            const std::size_t start = cursor.Position();
            const std::uint8_t type = cursor.ReadByte();
            switch (static_cast<RecordType>(type)) {
                case RecordType::BinaryLibrary: ReadLibrary(); continue;
                case RecordType::ObjectNull: return {NrbfNull{}};
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (!inArray) BinaryCursor::FailAt(start, "a run of nulls outside an array");
                    const std::int64_t count = type == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)
                                                 ? cursor.ReadByte()
                                                 : cursor.ReadInt<std::int32_t>();
                    if (count < 0) BinaryCursor::FailAt(start, "a run of " + std::to_string(count) + " nulls");
                    return {NrbfNull{}, count};
                }
                case RecordType::MemberReference: return {NrbfReference{cursor.ReadInt<std::int32_t>()}};
                case RecordType::MemberPrimitiveTyped: return {ReadPrimitive(ReadPrimitiveType())};
                default: {
                    // An object written in place stands for a reference to it.
                    const auto id = ReadObject(type, start, depth + 1);
                    if (!id) BinaryCursor::FailAt(start, "unexpected " + RecordTypeText(type) + " where a value belongs");
                    return {NrbfReference{*id}};
                }
            }
        }
    }

    void CheckReferences() const {
        const auto check = [this](std::int32_t owner, const std::vector<NrbfValue>& values) {
            for (const auto& value : values) {
                const auto* reference = std::get_if<NrbfReference>(&value);
                if (reference != nullptr && graph.Find(reference->Id) == nullptr) {
                    throw NrbfError("object " + std::to_string(owner) + " refers to object " +
                                    std::to_string(reference->Id) + ", which the stream does not define");
                }
            }
        };
        for (const auto& [id, object] : graph.Objects) {
            if (const auto* cls = std::get_if<NrbfClass>(&object)) check(id, cls->Values);
            if (const auto* array = std::get_if<NrbfArray>(&object)) check(id, array->Elements);
        }
    }

    BinaryCursor cursor;
    NrbfGraph graph;
    std::unordered_map<std::int32_t, std::string> libraries;
    std::unordered_map<std::int32_t, std::shared_ptr<const NrbfClassInfo>> classInfos;
    std::size_t nullElements = 0;
};

}  // namespace

NrbfGraph ReadNrbf(std::span<const std::uint8_t> bytes) { return Reader(bytes).Read(); }

}  // namespace Engine::Nrbf

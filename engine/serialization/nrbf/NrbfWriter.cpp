#include "engine/serialization/nrbf/NrbfWriter.h"

#include <bit>
#include <concepts>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/serialization/nrbf/NrbfError.h"
#include "engine/serialization/nrbf/NrbfReader.h"
#include "engine/serialization/nrbf/NrbfRecordType.h"
#include "engine/util/Utf8.h"

namespace Engine::Nrbf {
namespace {

class Writer {
public:
    explicit Writer(const NrbfGraph& graph_) : graph(graph_) {}

    std::vector<std::uint8_t> Write() {
        Lookup(graph.RootId);
        Record(RecordType::SerializedStreamHeader);
        Int(AssignId(graph.RootId));
        Int(std::int32_t{-1});  // no headers
        Int(std::int32_t{1});   // format version 1.0
        Int(std::int32_t{0});
        pending.push_back(graph.RootId);
        for (std::size_t next = 0; next < pending.size(); ++next) WriteObject(pending[next]);
        Record(RecordType::MessageEnd);
        return std::move(out);
    }

private:
    const NrbfObject& Lookup(std::int32_t id) const {
        const NrbfObject* object = graph.Find(id);
        if (object == nullptr) throw NrbfError("cannot write the graph: it has no object " + std::to_string(id));
        return *object;
    }

    std::int32_t AssignId(std::int32_t graphId) {
        const std::int32_t id = nextId++;
        streamIds.emplace(graphId, id);
        return id;
    }

    void Record(RecordType type) { out.push_back(static_cast<std::uint8_t>(type)); }

    template <std::integral T>
    void Int(T value) {
        auto bits = static_cast<std::make_unsigned_t<T>>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }

    static std::uint32_t CheckedCount(std::size_t count) {
        if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            throw NrbfError("cannot write the graph: a count of " + std::to_string(count) + " is too large");
        }
        return static_cast<std::uint32_t>(count);
    }

    void Count(std::size_t count) { Int(static_cast<std::int32_t>(CheckedCount(count))); }

    // UTF-8 bytes prefixed by their count in 7-bit groups, low group first.
    void String(std::string_view text) {
        if (!Utf8::IsValid(text)) throw NrbfError("cannot write the graph: a string is not valid UTF-8");
        std::uint32_t length = CheckedCount(text.size());
        for (; length >= 0x80; length >>= 7) out.push_back(static_cast<std::uint8_t>(length | 0x80));
        out.push_back(static_cast<std::uint8_t>(length));
        out.insert(out.end(), text.begin(), text.end());
    }

    void WriteObject(std::int32_t graphId) {
        const std::int32_t id = streamIds.at(graphId);
        const NrbfObject& object = Lookup(graphId);
        if (const auto* text = std::get_if<NrbfString>(&object)) {
            WriteString(id, *text);
        } else if (const auto* cls = std::get_if<NrbfClass>(&object)) {
            WriteClass(id, *cls);
        } else {
            WriteArray(id, std::get<NrbfArray>(object));
        }
    }

    void WriteString(std::int32_t id, const NrbfString& text) {
        Record(RecordType::BinaryObjectString);
        Int(id);
        String(text.Text);
    }

    // Library records must precede the record that names them.
    std::int32_t LibraryId(const std::string& name) {
        const auto found = libraryIds.find(name);
        if (found != libraryIds.end()) return found->second;
        const std::int32_t id = nextId++;
        libraryIds.emplace(name, id);
        Record(RecordType::BinaryLibrary);
        Int(id);
        String(name);
        return id;
    }

    void WriteAdditionalInfo(const NrbfMemberType& type) {
        switch (type.Kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: out.push_back(static_cast<std::uint8_t>(type.Primitive)); break;
            case BinaryType::SystemClass: String(type.ClassName); break;
            case BinaryType::Class:
                String(type.ClassName);
                Int(libraryIds.at(type.LibraryName));
                break;
            default: break;
        }
    }

    void WriteClass(std::int32_t id, const NrbfClass& object) {
        if (!object.Info) throw NrbfError("cannot write the graph: a class object has no metadata");
        const NrbfClassInfo& info = *object.Info;
        if (info.MemberTypes.size() != info.MemberNames.size() || object.Values.size() != info.MemberNames.size()) {
            throw NrbfError("cannot write the graph: the class " + info.Name + " has mismatched member lists");
        }
        std::int32_t metadataId = 0;
        for (const auto& [written, writtenId] : writtenClasses) {
            if (*written == info) metadataId = writtenId;
        }
        if (metadataId != 0) {
            Record(RecordType::ClassWithId);
            Int(id);
            Int(metadataId);
        } else {
            const bool system = info.LibraryName.empty();
            if (!system) LibraryId(info.LibraryName);
            for (const auto& type : info.MemberTypes) {
                if (type.Kind == BinaryType::Class) LibraryId(type.LibraryName);
            }
            Record(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
            Int(id);
            String(info.Name);
            Count(info.MemberNames.size());
            for (const auto& name : info.MemberNames) String(name);
            for (const auto& type : info.MemberTypes) out.push_back(static_cast<std::uint8_t>(type.Kind));
            for (const auto& type : info.MemberTypes) WriteAdditionalInfo(type);
            if (!system) Int(libraryIds.at(info.LibraryName));
            writtenClasses.emplace_back(&info, id);
        }
        for (std::size_t i = 0; i < object.Values.size(); ++i) {
            WriteValue(info.MemberTypes[i], object.Values[i], info.Name + "." + info.MemberNames[i]);
        }
    }

    void WriteArray(std::int32_t id, const NrbfArray& array) {
        if (array.ElementType.Kind == BinaryType::Class) LibraryId(array.ElementType.LibraryName);
        Record(RecordType::BinaryArray);
        Int(id);
        out.push_back(static_cast<std::uint8_t>(BinaryArrayType::Single));
        Int(std::int32_t{1});  // rank
        Count(array.Elements.size());
        out.push_back(static_cast<std::uint8_t>(array.ElementType.Kind));
        WriteAdditionalInfo(array.ElementType);
        const auto& elements = array.Elements;
        for (std::size_t i = 0; i < elements.size();) {
            if (array.ElementType.Kind != BinaryType::Primitive && std::holds_alternative<NrbfNull>(elements[i])) {
                std::size_t run = 1;
                while (i + run < elements.size() && std::holds_alternative<NrbfNull>(elements[i + run])) ++run;
                WriteNullRun(run);
                i += run;
            } else {
                WriteValue(array.ElementType, elements[i], "an array element");
                ++i;
            }
        }
    }

    void WriteNullRun(std::size_t count) {
        // Never write what the reader would refuse.
        if ((nullElements += count) > MaxNullElements) {
            throw NrbfError("cannot write the graph: the arrays hold more than " + std::to_string(MaxNullElements) +
                            " nulls");
        }
        if (count == 1) {
            Record(RecordType::ObjectNull);
        } else if (count < 256) {
            Record(RecordType::ObjectNullMultiple256);
            out.push_back(static_cast<std::uint8_t>(count));
        } else {
            Record(RecordType::ObjectNullMultiple);
            Count(count);
        }
    }

    void WriteValue(const NrbfMemberType& type, const NrbfValue& value, const std::string& where) {
        if (type.Kind == BinaryType::Primitive) {
            const auto* primitive = std::get_if<NrbfPrimitive>(&value);
            if (primitive == nullptr || PrimitiveTypeOf(*primitive) != type.Primitive) {
                throw NrbfError("cannot write the graph: " + where + " does not hold a value of its primitive type");
            }
            WritePrimitive(*primitive);
        } else if (const auto* primitive = std::get_if<NrbfPrimitive>(&value)) {
            Record(RecordType::MemberPrimitiveTyped);
            out.push_back(static_cast<std::uint8_t>(PrimitiveTypeOf(*primitive)));
            WritePrimitive(*primitive);
        } else if (const auto* reference = std::get_if<NrbfReference>(&value)) {
            WriteReference(reference->Id);
        } else {
            Record(RecordType::ObjectNull);
        }
    }

    // A string met for the first time is written in place; anything else is referred to and
    // written later at the top level.
    void WriteReference(std::int32_t graphId) {
        const NrbfObject& object = Lookup(graphId);
        const auto found = streamIds.find(graphId);
        if (found != streamIds.end()) {
            Record(RecordType::MemberReference);
            Int(found->second);
        } else if (const auto* text = std::get_if<NrbfString>(&object)) {
            WriteString(AssignId(graphId), *text);
        } else {
            Record(RecordType::MemberReference);
            Int(AssignId(graphId));
            pending.push_back(graphId);
        }
    }

    void WritePrimitive(const NrbfPrimitive& primitive) {
        std::visit(
            [this](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, bool>) {
                    out.push_back(value ? 1 : 0);
                } else if constexpr (std::is_integral_v<T>) {
                    Int(value);
                } else if constexpr (std::is_same_v<T, float>) {
                    Int(std::bit_cast<std::uint32_t>(value));
                } else if constexpr (std::is_same_v<T, double>) {
                    Int(std::bit_cast<std::uint64_t>(value));
                } else if constexpr (std::is_same_v<T, CharValue>) {
                    if (value.Utf8.empty() ||
                        Utf8SequenceLength(static_cast<std::uint8_t>(value.Utf8[0])) != static_cast<int>(value.Utf8.size())) {
                        throw NrbfError("cannot write the graph: a character is not one UTF-8 sequence");
                    }
                    out.insert(out.end(), value.Utf8.begin(), value.Utf8.end());
                } else if constexpr (std::is_same_v<T, DecimalValue>) {
                    String(value.Text);
                } else if constexpr (std::is_same_v<T, TimeSpanValue>) {
                    Int(value.Ticks);
                } else {
                    static_assert(std::is_same_v<T, DateTimeValue>);
                    if (value.Ticks < 0 || value.Ticks > DateTimeValue::MaxTicks) {
                        throw NrbfError("cannot write the graph: date and time out of range");
                    }
                    Int(static_cast<std::uint64_t>(value.Ticks) | static_cast<std::uint64_t>(value.Kind) << 62);
                }
            },
            primitive);
    }

    const NrbfGraph& graph;
    std::vector<std::uint8_t> out;
    std::int32_t nextId = 1;
    std::unordered_map<std::int32_t, std::int32_t> streamIds;  // graph id -> stream id
    std::unordered_map<std::string, std::int32_t> libraryIds;
    std::vector<std::pair<const NrbfClassInfo*, std::int32_t>> writtenClasses;
    std::vector<std::int32_t> pending;  // graph ids in writing order
    std::size_t nullElements = 0;
};

}  // namespace

std::vector<std::uint8_t> WriteNrbf(const NrbfGraph& graph) { return Writer(graph).Write(); }

}  // namespace Engine::Nrbf

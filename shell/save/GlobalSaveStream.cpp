#include "shell/save/GlobalSaveStream.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/serialization/nrbf/NrbfError.h"
#include "engine/serialization/nrbf/NrbfGraph.h"
#include "engine/serialization/nrbf/NrbfReader.h"
#include "engine/serialization/nrbf/NrbfWriter.h"

namespace Velmora::BlockGame {
namespace {

using namespace Engine::Nrbf;

const std::string LibraryName = "Stonewake, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string GlobalSaveClass = "Velmora.BlockGame.GlobalSave";
const std::string ContainerClass = "Velmora.BlockGame.SavedDataContainer";
// The list type's name carries its element type's full library name; a build with another
// version number still names the same list.
const std::string ListClassPrefix = "System.Collections.Generic.List`1[[" + ContainerClass + ", ";
const std::string ListClass = ListClassPrefix + LibraryName + "]]";

NrbfMemberType ContainerType() { return NrbfMemberType::OfClass(ContainerClass, LibraryName); }
NrbfMemberType ContainerArrayType() { return NrbfMemberType::OfClass(ContainerClass + "[]", LibraryName); }
NrbfMemberType SingleType() { return NrbfMemberType::OfPrimitive(PrimitiveType::Single); }
NrbfMemberType Int32Type() { return NrbfMemberType::OfPrimitive(PrimitiveType::Int32); }

const std::shared_ptr<const NrbfClassInfo>& GlobalSaveInfo() {
    static const auto info = std::make_shared<const NrbfClassInfo>(NrbfClassInfo{
        GlobalSaveClass,
        LibraryName,
        {"saveObjects", "saveObjectsList", "gameTime", "lastExitTime", "lastFlushTime", "<Time>k__BackingField"},
        {ContainerArrayType(), NrbfMemberType::OfSystemClass(ListClass), SingleType(),
         NrbfMemberType::OfPrimitive(PrimitiveType::DateTime), SingleType(), SingleType()}});
    return info;
}

const std::shared_ptr<const NrbfClassInfo>& ListInfo() {
    static const auto info = std::make_shared<const NrbfClassInfo>(NrbfClassInfo{
        ListClass,
        {},
        {"_items", "_size", "_version"},
        {ContainerArrayType(), Int32Type(), Int32Type()}});
    return info;
}

const std::shared_ptr<const NrbfClassInfo>& ContainerInfo() {
    static const auto info = std::make_shared<const NrbfClassInfo>(NrbfClassInfo{
        ContainerClass,
        LibraryName,
        {"hash", "json", "<Restored>k__BackingField"},
        {Int32Type(), NrbfMemberType::Of(BinaryType::String), NrbfMemberType::OfPrimitive(PrimitiveType::Boolean)}});
    return info;
}

class GraphBuilder {
public:
    NrbfReference Add(NrbfObject object) {
        const std::int32_t id = nextId++;
        graph.Objects.emplace(id, std::move(object));
        return {id};
    }

    NrbfReference AddContainer(const SavedEntrySnapshot& entry) {
        const NrbfValue json = entry.Json ? NrbfValue{Add(NrbfString{*entry.Json})} : NrbfValue{NrbfNull{}};
        return Add(NrbfClass{ContainerInfo(), {NrbfPrimitive{entry.Hash}, json, NrbfPrimitive{entry.Restored}}});
    }

    NrbfGraph graph;

private:
    std::int32_t nextId = 1;
};

[[noreturn]] void Fail(const std::string& what) { throw NrbfError("not a valid save: " + what); }

// A written save holds each text once and each entry in at least this many bytes, so its
// decoded entries never take more than the file itself; the factor leaves room for other
// writers that share a string between entries, and refuses a file of shared references that
// would cost memory (and the next save's size) out of all proportion.
constexpr std::size_t EntryOverhead = 16;
constexpr std::size_t MaxDecodedSizeFactor = 4;

class Decoder {
public:
    Decoder(const NrbfGraph& graph_, std::size_t fileSize_) : graph(graph_), fileSize(fileSize_) {}

    GlobalSaveSnapshot Decode() {
        const auto* root = std::get_if<NrbfClass>(graph.Find(graph.RootId));
        if (root == nullptr || root->Info->Name != GlobalSaveClass) {
            Fail("the root object is " + (root != nullptr ? "a " + root->Info->Name : std::string("not a class")) +
                 ", not a " + GlobalSaveClass);
        }
        if (const NrbfArray* array = ArrayMember(*root, "saveObjects")) {
            for (const auto& element : array->Elements) {
                const NrbfClass* container = Container(element, "saveObjects");
                if (container == nullptr) continue;
                // A container the array names again is the same entry: it is kept once.
                if (indexById.try_emplace(std::get<NrbfReference>(element).Id, snapshot.SaveObjects.size()).second) {
                    snapshot.SaveObjects.push_back(Entry(*container));
                }
            }
        }
        if (const NrbfClass* list = ClassMember(*root, "saveObjectsList")) DecodeList(*list);
        snapshot.GameTime = Primitive<float>(*root, "gameTime", "a Single");
        snapshot.LastExitTime = Primitive<DateTimeValue>(*root, "lastExitTime", "a DateTime");
        snapshot.LastFlushTime = Primitive<float>(*root, "lastFlushTime", "a Single");
        snapshot.Time = Primitive<float>(*root, "<Time>k__BackingField", "a Single");
        return std::move(snapshot);
    }

private:
    void DecodeList(const NrbfClass& list) {
        const NrbfArray* items = ArrayMember(list, "_items");
        const auto size = Primitive<std::int32_t>(list, "_size", "an Int32");
        snapshot.ListVersion = Primitive<std::int32_t>(list, "_version", "an Int32");
        snapshot.ListCapacity = items != nullptr ? items->Elements.size() : 0;
        if (size < 0 || static_cast<std::size_t>(size) > snapshot.ListCapacity) {
            Fail("the list's _size " + std::to_string(size) + " does not fit its " +
                 std::to_string(snapshot.ListCapacity) + " slots");
        }
        for (std::size_t i = 0; i < static_cast<std::size_t>(size); ++i) {
            const NrbfValue& element = items->Elements[i];
            const NrbfClass* container = Container(element, "saveObjectsList");
            if (container == nullptr) continue;
            const auto [found, added] = indexById.try_emplace(
                std::get<NrbfReference>(element).Id, snapshot.SaveObjects.size() + snapshot.ListOnlyObjects.size());
            if (added) snapshot.ListOnlyObjects.push_back(Entry(*container));
            snapshot.ListItems.push_back(found->second);
        }
    }

    SavedEntrySnapshot Entry(const NrbfClass& container) {
        SavedEntrySnapshot entry;
        entry.Hash = Primitive<std::int32_t>(container, "hash", "an Int32");
        const NrbfValue& json = Member(container, "json");
        if (const auto* text = graph.Resolve<NrbfString>(json)) {
            Count(text->Text.size());
            entry.Json = text->Text;
        } else if (!std::holds_alternative<NrbfNull>(json)) {
            Fail("member 'json' of " + ContainerClass + " is not a string");
        }
        entry.Restored = Primitive<bool>(container, "<Restored>k__BackingField", "a Boolean");
        Count(EntryOverhead);
        return entry;
    }

    // Distinct containers may still share one string; each copy counts against the bound.
    void Count(std::size_t bytes) {
        decodedSize += bytes;
        if (decodedSize > MaxDecodedSizeFactor * fileSize) {
            Fail("its entries would take more than " + std::to_string(MaxDecodedSizeFactor) + " times the file's " +
                 std::to_string(fileSize) + " bytes");
        }
    }

    // The container an element names, or null for a null element.
    const NrbfClass* Container(const NrbfValue& element, const char* where) const {
        if (std::holds_alternative<NrbfNull>(element)) return nullptr;
        const auto* container = graph.Resolve<NrbfClass>(element);
        if (container == nullptr || container->Info->Name != ContainerClass) {
            Fail(std::string("an item of ") + where + " is not a " + ContainerClass);
        }
        return container;
    }

    static const NrbfValue& Member(const NrbfClass& object, std::string_view name) {
        const NrbfValue* value = object.Member(name);
        if (value == nullptr) Fail(object.Info->Name + " has no member '" + std::string(name) + "'");
        return *value;
    }

    template <class T>
    static T Primitive(const NrbfClass& object, std::string_view name, const char* typeName) {
        const T* value = PrimitiveAs<T>(Member(object, name));
        if (value == nullptr) Fail(MemberText(object, name) + " is not " + typeName);
        return *value;
    }

    const NrbfArray* ArrayMember(const NrbfClass& object, std::string_view name) const {
        const NrbfValue& value = Member(object, name);
        if (std::holds_alternative<NrbfNull>(value)) return nullptr;
        const auto* array = graph.Resolve<NrbfArray>(value);
        if (array == nullptr) Fail(MemberText(object, name) + " is not an array");
        return array;
    }

    const NrbfClass* ClassMember(const NrbfClass& object, std::string_view name) const {
        const NrbfValue& value = Member(object, name);
        if (std::holds_alternative<NrbfNull>(value)) return nullptr;
        const auto* list = graph.Resolve<NrbfClass>(value);
        if (list == nullptr || !list->Info->LibraryName.empty() || !list->Info->Name.starts_with(ListClassPrefix)) {
            Fail(MemberText(object, name) + " is not a list of " + ContainerClass);
        }
        return list;
    }

    static std::string MemberText(const NrbfClass& object, std::string_view name) {
        return "member '" + std::string(name) + "' of " + object.Info->Name;
    }

    const NrbfGraph& graph;
    const std::size_t fileSize;
    std::size_t decodedSize = 0;
    GlobalSaveSnapshot snapshot;
    std::unordered_map<std::int32_t, std::size_t> indexById;  // container object id -> list index
};

}  // namespace

std::vector<std::uint8_t> EncodeGlobalSave(const GlobalSaveSnapshot& snapshot) {
    const std::size_t containerCount = snapshot.SaveObjects.size() + snapshot.ListOnlyObjects.size();
    const std::size_t capacity = std::max(snapshot.ListCapacity, snapshot.ListItems.size());
    if (capacity > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw NrbfError("cannot encode the save: a list capacity of " + std::to_string(capacity) + " is too large");
    }

    GraphBuilder builder;
    std::vector<NrbfReference> containers;
    containers.reserve(containerCount);
    for (const auto& entry : snapshot.SaveObjects) containers.push_back(builder.AddContainer(entry));
    for (const auto& entry : snapshot.ListOnlyObjects) containers.push_back(builder.AddContainer(entry));

    NrbfArray array{ContainerType(), {}};
    array.Elements.assign(containers.begin(), containers.begin() + static_cast<std::ptrdiff_t>(snapshot.SaveObjects.size()));
    NrbfArray items{ContainerType(), {}};
    items.Elements.reserve(capacity);
    for (const std::size_t index : snapshot.ListItems) {
        if (index >= containerCount) {
            throw NrbfError("cannot encode the save: list item " + std::to_string(index) + " names none of the " +
                            std::to_string(containerCount) + " containers");
        }
        items.Elements.emplace_back(containers[index]);
    }
    items.Elements.resize(capacity, NrbfNull{});

    const NrbfReference arrayRef = builder.Add(std::move(array));
    const NrbfReference itemsRef = builder.Add(std::move(items));
    const NrbfReference listRef = builder.Add(NrbfClass{
        ListInfo(),
        {itemsRef, NrbfPrimitive{static_cast<std::int32_t>(snapshot.ListItems.size())}, NrbfPrimitive{snapshot.ListVersion}}});
    builder.graph.RootId = builder.Add(NrbfClass{GlobalSaveInfo(),
                                                 {arrayRef, listRef, NrbfPrimitive{snapshot.GameTime},
                                                  NrbfPrimitive{snapshot.LastExitTime}, NrbfPrimitive{snapshot.LastFlushTime},
                                                  NrbfPrimitive{snapshot.Time}}})
                                   .Id;
    return WriteNrbf(builder.graph);
}

GlobalSaveSnapshot DecodeGlobalSave(std::span<const std::uint8_t> bytes) {
    const NrbfGraph graph = ReadNrbf(bytes);
    return Decoder(graph, bytes.size()).Decode();
}

}  // namespace Velmora::BlockGame

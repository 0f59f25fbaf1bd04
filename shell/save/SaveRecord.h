#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/json/RecordJson.h"
#include "engine/util/TypeName.h"
#include "shell/save/ISaveObject.h"

namespace Velmora::BlockGame {

// A type the save store can hold: an ISaveObject with a default state, its stored fields listed
// by VisitFields (the engine's record JSON) and its full dotted type name declared.
template <class T>
concept SaveRecord = std::derived_from<T, ISaveObject> && std::default_initializable<T> && Engine::NamedType<T> &&
    Engine::RecordJsonDetail::Record<T>;

// The record type of a live entry, kept beside it so that the store can turn it into JSON and
// refuse to hand it out as another type. One instance per type; its address is the type's tag.
struct SaveRecordType {
    std::string_view FullName;
    std::string (*ToJson)(const ISaveObject& record);
};

template <SaveRecord T>
inline constexpr SaveRecordType SaveRecordTypeOf{
    T::TypeFullName, [](const ISaveObject& record) { return Engine::ToJson(static_cast<const T&>(record)); }};

}  // namespace Velmora::BlockGame

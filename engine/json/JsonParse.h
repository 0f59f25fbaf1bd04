#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json/JsonParseError.h"

namespace Engine {

// Deepest nesting of arrays and objects a document may have. Records and content stay far
// below it; it keeps hostile input from costing stack or memory out of proportion.
inline constexpr int MaxJsonDepth = 64;

// Parses text as one JSON document (ordered members). Throws JsonParseError for anything the
// parser refuses, numbers out of range and nesting beyond MaxJsonDepth included, naming the
// member or element where it stopped.
[[nodiscard]] nlohmann::ordered_json ParseJson(std::string_view text);

}  // namespace Engine

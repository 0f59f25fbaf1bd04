#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/serialization/nrbf/NrbfGraph.h"

namespace Engine::Nrbf {

// Deepest nesting of records written inside other records. Writers put nested objects at the
// top level and refer to them, so real streams stay far below this; it keeps the stack bounded.
inline constexpr int MaxNestingDepth = 64;

// Most null array elements one stream may hold. A run of nulls is a few bytes for up to 2^31
// elements, so without a cap a tiny stream could demand gigabytes. The writer keeps to it too.
inline constexpr std::size_t MaxNullElements = std::size_t{1} << 16;

// Decodes one MS-NRBF stream (header, records, message end, nothing after) into a graph.
// Objects may be referred to before they are defined; once the stream has ended every
// reference is checked to name an object of the graph. Type names are only data: nothing is
// constructed from them; names that are not UTF-8 are refused, string objects are kept as
// stored. Throws NrbfError for any malformed, truncated or unsupported input (method calls
// and multi-dimensional arrays are not supported); each object is decoded once, however often
// it is referred to, so memory use stays bounded by the input size plus the null cap above.
[[nodiscard]] NrbfGraph ReadNrbf(std::span<const std::uint8_t> bytes);

}  // namespace Engine::Nrbf

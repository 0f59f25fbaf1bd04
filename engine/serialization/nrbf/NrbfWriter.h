#pragma once

#include <cstdint>
#include <vector>

#include "engine/serialization/nrbf/NrbfGraph.h"

namespace Engine::Nrbf {

// Encodes the objects reachable from the graph's root as one MS-NRBF stream, laid out the way
// the platform's own writer lays out an object graph: the root first, every other class or
// array as a top-level record that members refer to (often before it appears), strings in
// place where first met, and a class's metadata written once and then named by ClassWithId.
// Object ids are renumbered in writing order from 1 and libraries take ids from the same
// sequence, so the output depends only on the graph's shape. Arrays are written as
// single-dimension BinaryArray records with runs of nulls folded. Throws NrbfError for a graph
// that cannot be written: a dangling reference, a value that does not match its declared
// primitive type, a class without metadata, a string that is not UTF-8, or a date and time
// out of range.
[[nodiscard]] std::vector<std::uint8_t> WriteNrbf(const NrbfGraph& graph);

}  // namespace Engine::Nrbf

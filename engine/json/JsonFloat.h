#pragma once

namespace Engine {

// The double to store in a JSON document for a 32-bit float so that it prints in the float's
// shortest round-trip form (0.1f prints "0.1", not "0.10000000149011612"), as the engine's JSON
// always wrote floats. Reading it back as a float gives the same float.
double JsonFloat(float value);

}  // namespace Engine

#pragma once

#include "engine/json/JsonReadError.h"

namespace Engine {

// Thrown when text handed to a JSON reader is not JSON the engine accepts: a syntax error, a
// string that is not UTF-8, a number out of range, or nesting beyond the bound.
class JsonParseError : public JsonReadError {
public:
    using JsonReadError::JsonReadError;
};

}  // namespace Engine

#pragma once

#include "engine/json/JsonReadError.h"

namespace Engine {

// Thrown when valid JSON does not have the shape of the record it is read into: not an object,
// or a member whose value does not fit its field.
class JsonShapeError : public JsonReadError {
public:
    using JsonReadError::JsonReadError;
};

}  // namespace Engine

#pragma once

#include <any>
#include <map>
#include <string>

namespace Velmora::Core {

// A bag of values keyed by text, for open-ended extra data (an empty std::any is a null value).
// The bag owns its map; values are copied in and out, so share a value by storing a pointer.
// One thread at a time.
class GenericParameters {
public:
    using Map = std::map<std::string, std::any>;

    GenericParameters() = default;
    explicit GenericParameters(const Map& parameters) : genericParams(parameters) {}

    // Replaces a value already stored under the key.
    void AddParameter(const std::string& key, std::any value) { genericParams[key] = std::move(value); }
    // defaultValue when the key is empty or not stored.
    std::any TryGetParamterValue(const std::string& key, std::any defaultValue = {}) const;
    GenericParameters GetParametersClone() const { return GenericParameters(genericParams); }
    void UpdateParameters(const GenericParameters& parameters);

    // A new empty bag on every read.
    static GenericParameters NullObject() { return {}; }

private:
    Map genericParams;
};

}  // namespace Velmora::Core

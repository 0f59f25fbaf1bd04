#include "foundation/reflection/GenericParameters.h"

namespace Velmora::Core {

std::any GenericParameters::TryGetParamterValue(const std::string& key, std::any defaultValue) const {
    // The empty key is never looked up, even when something was stored under it.
    if (key.empty()) return defaultValue;
    const auto found = genericParams.find(key);
    return found != genericParams.end() ? found->second : defaultValue;
}

void GenericParameters::UpdateParameters(const GenericParameters& parameters) {
    for (const auto& [key, value] : parameters.genericParams) genericParams[key] = value;
}

}  // namespace Velmora::Core

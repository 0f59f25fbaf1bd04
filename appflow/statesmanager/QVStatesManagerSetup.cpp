/*
 * Keeps the state types in registration order, with the caching mode of each beside them in a map;
 * RegisterState asks Find first, so a duplicate is refused before anything is stored.
 */
#include "appflow/statesmanager/QVStatesManagerSetup.h"

#include <stdexcept>
#include <string>

namespace Velmora::StatesManager {

void QVStatesManagerSetup::RegisterState(const QVStateType& stateType, bool initialState, QVStatesCachingMode cachingMode) {
    if (Find(stateType.Type) != nullptr) {
        throw std::logic_error(std::string(stateType.FullName) + " was already registered for this or other QVStatesManager.");
    }
    allRegisteredTypes.push_back(stateType);
    if (initialState && initialStateType) {
        throw std::logic_error(std::string(initialStateType->FullName) +
                               " was already set as the initial state. Can't set more than one.");
    }
    if (initialState) initialStateType = stateType;
    registry[stateType.Type] = Registration{cachingMode};
}

// The result points into the vector, so a later RegisterState can reallocate it and leave the
// pointer dangling.
const QVStateType* QVStatesManagerSetup::Find(std::type_index type) const {
    for (const QVStateType& registered : allRegisteredTypes) {
        if (registered.Type == type) return &registered;
    }
    return nullptr;
}

}  // namespace Velmora::StatesManager

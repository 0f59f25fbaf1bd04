#pragma once

#include <memory>
#include <typeindex>

namespace Velmora::StatesManager {

class QVState;

// Makes the instance of a registered state type; null when it cannot.
class IQVStatesInstantiator {
public:
    virtual ~IQVStatesInstantiator() = default;
    virtual std::shared_ptr<QVState> Instantiate(std::type_index stateType) = 0;
};

}  // namespace Velmora::StatesManager

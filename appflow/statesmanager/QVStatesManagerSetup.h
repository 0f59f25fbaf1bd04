#pragma once

#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "appflow/statesmanager/QVStateType.h"
#include "appflow/statesmanager/QVStatesCachingMode.h"

namespace Velmora::StatesManager {

// The states one manager may enter, registered by type before the manager is initialised. A
// setup serves one manager at a time. Registering a type twice, or a second initial state,
// throws std::logic_error naming the type.
class QVStatesManagerSetup {
public:
    struct Registration {
        QVStatesCachingMode CachingMode = QVStatesCachingMode::KeepInstanceAfterExit;
    };

    QVStatesManagerSetup() = default;
    QVStatesManagerSetup(const QVStatesManagerSetup&) = delete;
    QVStatesManagerSetup& operator=(const QVStatesManagerSetup&) = delete;
    virtual ~QVStatesManagerSetup() = default;

    template <class T>
    void RegisterState(bool initialState = false,
                       QVStatesCachingMode cachingMode = QVStatesCachingMode::KeepInstanceAfterExit) {
        RegisterState(QVStateType::Of<T>(), initialState, cachingMode);
    }
    virtual void RegisterState(const QVStateType& stateType, bool initialState, QVStatesCachingMode cachingMode);

    const std::vector<QVStateType>& AllRegisteredTypes() const { return allRegisteredTypes; }
    const std::optional<QVStateType>& InitialStateType() const { return initialStateType; }
    const std::unordered_map<std::type_index, Registration>& Registry() const { return registry; }
    // The registered type, or null.
    const QVStateType* Find(std::type_index type) const;

private:
    std::vector<QVStateType> allRegisteredTypes;
    std::optional<QVStateType> initialStateType;
    std::unordered_map<std::type_index, Registration> registry;
};

}  // namespace Velmora::StatesManager

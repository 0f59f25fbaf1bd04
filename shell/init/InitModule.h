#pragma once

#include <string_view>

namespace Velmora::BlockGame {

// One start-up module of ProjectInitSettings: an authored asset that sets up one service when
// the Initializer runs it, once per process, on the main thread.
class InitModule {
public:
    virtual ~InitModule() = default;

    // The module's display name, also its type in content ("Save Controller").
    virtual std::string_view ModuleName() const = 0;
    virtual void CreateComponent() = 0;
};

}  // namespace Velmora::BlockGame

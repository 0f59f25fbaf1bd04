#include "shell/haptics/BaseHapticWrapper.h"


#include <fmt/format.h>

#include "engine/log/RunGuarded.h"

#include "foundation/logging/Debug.h"
#include "shell/haptics/Haptic.h"

namespace Velmora::BlockGame {

void BaseHapticWrapper::Log(std::string_view message) const {
    if (Haptic::VerboseLogging()) Debug::Log(fmt::format("[Haptic]: {}", message));
}

void BaseHapticWrapper::Try(const std::function<void()>& action, std::string_view errorMessage) const {
    Engine::Guarded(action, [&](std::string_view what) {
        Debug::LogError(fmt::format("[Haptic]: {}", errorMessage));
        Debug::LogError(what);
    });
}

}  // namespace Velmora::BlockGame
